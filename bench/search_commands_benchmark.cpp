// Figure 1: the Search button in exact and wildcard mode, through the real handler and the real
// list widget: open, read, match, fill. Floor: the keys read with bare SQLite and filtered with
// the same matching core.
#include "bench_dictionary.h"
#include "figures.h"

#include "dictionary/keyword_list.h"
#include "dictionary/mod_dict.h"
#include "dictionary/search_panel.h"
#include "platform/forms.h"
#include "platform/services.h"
#include "platform/web_view.h"
#include "shell/app.h"
#include "shell/main_window.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>

#include <benchmark/benchmark.h>

using namespace seerlex;

namespace {

// The definition pane's view is not what is measured: it takes the address and does nothing.
class StillWebView : public WebView {
public:
    using WebView::WebView;
    void Navigate(const QString&) override {}
    void GoBack() override {}
    void GoForward() override {}
    void GoHome() override {}
    void GoSearch() override {}
    void Refresh() override {}
    void Stop() override {}
    qreal ZoomFactor() const override { return 1; }
    void SetZoomFactor(qreal) override {}
    void FindText(const QString&, bool, FindFound) override {}
    bool Busy() const override { return false; }
    bool HasDocument() const override { return false; }
    void SetBodyHTML(const QString&) override {}
    void SetElementValue(const QString&, const QString&) override {}
    void ClickElement(const QString&) override {}
    QString LocationName() const override { return {}; }
    QString LocationURL() const override { return {}; }
};

// A term that lists a few hundred of the generated keys, as a real search does.
const QString kExactTerm = QStringLiteral("aura");
const QString kWildcardTerm = QStringLiteral("*heal*");

SearchPanel* searchPanel()
{
    static SearchPanel* panel = [] {
        const QString path = bench::generatedDictionary(bench::kFullSize);
        const QString folder = QFileInfo(path).path();
        QFile::copy(path, folder + QStringLiteral("/psychic.dll"));
        services().applicationFolderOverride = folder;
        services().webViews = [](QWidget* parent) { return new StillWebView(parent); };
        defineForms();
        forms().show(QStringLiteral("frmMain"));
        return static_cast<MainWindow*>(forms().get(QStringLiteral("MDI")))->search();
    }();
    return panel;
}

void searchBenchmark(benchmark::State& state, QRadioButton* SearchPanel::*mode, const QString& term)
{
    SearchPanel* panel = searchPanel();
    (panel->*mode)->setChecked(true);
    panel->txtKey->setText(term);
    for (auto _ : state) {
        panel->cmdSearch_Click();
        benchmark::DoNotOptimize(panel->lstKeys->count());
    }
    state.counters["listed"] = panel->lstKeys->count();
}

void BM_ExactSearch(benchmark::State& state) { searchBenchmark(state, &SearchPanel::optExact, kExactTerm); }
BENCHMARK(BM_ExactSearch)->Unit(benchmark::kMillisecond);

void BM_WildcardSearch(benchmark::State& state) { searchBenchmark(state, &SearchPanel::optWildCard, kWildcardTerm); }
BENCHMARK(BM_WildcardSearch)->Unit(benchmark::kMillisecond);

void floorBenchmark(benchmark::State& state, SearchMode mode, const QString& term)
{
    const QString path = bench::generatedDictionary(bench::kFullSize);
    const KeyMatcher matcher(mode, term);
    for (auto _ : state) {
        std::vector<QString> matches;
        for (const std::string& key : bench::bareKeys(path)) {
            QString text = QString::fromUtf8(key.data(), qsizetype(key.size()));
            if (matcher.matches(text))
                matches.push_back(std::move(text));
        }
        benchmark::DoNotOptimize(matches.data());
    }
}

void BM_FloorExact(benchmark::State& state) { floorBenchmark(state, SearchMode::Exact, kExactTerm); }
BENCHMARK(BM_FloorExact)->Unit(benchmark::kMillisecond);

void BM_FloorWildcard(benchmark::State& state) { floorBenchmark(state, SearchMode::WildCard, kWildcardTerm); }
BENCHMARK(BM_FloorWildcard)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::runFigures(argc, argv,
                             {{"1. exact search, 32,768 entries", "BM_ExactSearch", "BM_FloorExact", 1.5},
                              {"1. wildcard search, 32,768 entries", "BM_WildcardSearch", "BM_FloorWildcard", 1.5}});
}
