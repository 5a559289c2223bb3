#include "forms.h"

#include "error.h"
#include "steps.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScopedValueRollback>

#include <algorithm>

namespace seerlex {

void Forms::define(const QString& name, Factory factory, Loader load)
{
    definitions_[name] = {std::move(factory), std::move(load)};
}

QWidget* Forms::find(const QString& name) const
{
    for (const Entry& entry : entries_)
        if (entry.name == name && entry.form)
            return entry.form;
    return nullptr;
}

QWidget* Forms::get(const QString& name)
{
    if (QWidget* form = find(name))
        return form;
    const auto definition = definitions_.find(name);
    if (definition == definitions_.end())
        throw Error(QStringLiteral("There is no form named %1").arg(name));
    if (std::find(creating_.begin(), creating_.end(), name) != creating_.end())
        throw Error(QStringLiteral("The form %1 is referred to while it loads").arg(name));

    creating_.push_back(name);
    QWidget* form = nullptr;
    try {
        form = definition->second.create();
    } catch (...) {
        creating_.pop_back();
        throw;
    }
    creating_.pop_back();

    frameOf(form)->setAttribute(Qt::WA_DeleteOnClose);
    entries_.push_back({name, form});
    connect(form, &QObject::destroyed, this, [this](QObject* gone) { forget(static_cast<QWidget*>(gone)); });
    // A load that fails leaves the form loaded, as far as it got.
    if (definition->second.load)
        definition->second.load(form);
    return find(name);
}

QWidget* Forms::frameOf(QWidget* form)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget()))
        return sub;
    return form;
}

void Forms::show(const QString& name)
{
    QWidget* form = get(name);
    if (!form)  // it unloaded itself while loading
        return;
    QWidget* frame = frameOf(form);
    form->show();
    frame->show();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(frame)) {
        sub->window()->show();
        if (QMdiArea* area = sub->mdiArea())
            area->setActiveSubWindow(sub);
    }
    frame->raise();
}

void Forms::hide(const QString& name)
{
    if (QWidget* form = get(name))
        frameOf(form)->hide();
}

void Forms::unload(const QString& name)
{
    QWidget* form = find(name);
    if (!form)
        return;
    QWidget* frame = frameOf(form);
    if (!frame->close())
        throw Error(QStringLiteral("The form %1 refused to unload").arg(name));
    forget(form);
}

std::vector<QWidget*> Forms::loaded() const
{
    std::vector<QWidget*> result;
    for (const Entry& entry : entries_)
        if (entry.form)
            result.push_back(entry.form);
    return result;
}

void Forms::closeAll(int exitStatus)
{
    // A form's own close handling may call this again while it is being unloaded.
    if (closingAll_)
        return;
    const QScopedValueRollback guard(closingAll_, true);
    exitStatus_ = exitStatus;
    std::vector<QString> names;
    for (const Entry& entry : entries_)
        names.push_back(entry.name);
    if (names.empty()) {
        emit allUnloaded(exitStatus_);
        return;
    }
    for (const QString& name : names)
        skipFailing([&] { unload(name); });
    // Whatever refused to go is dropped from the collection so the program still ends.
    if (!entries_.empty()) {
        entries_.clear();
        emit allUnloaded(exitStatus_);
    }
}

void Forms::forget(const QWidget* form)
{
    const auto before = entries_.size();
    std::erase_if(entries_, [form](const Entry& entry) { return entry.form == form || !entry.form; });
    if (before != 0 && entries_.empty())
        emit allUnloaded(exitStatus_);
}

Forms& forms()
{
    static Forms instance;
    return instance;
}

}  // namespace seerlex
