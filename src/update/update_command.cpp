#include "update_command.h"

#include "merge.h"

#include "dictionary/dictionary_location.h"
#include "dictionary/dictionary_path.h"
#include "dictionary/dictionary_replacement.h"
#include "platform/error.h"
#include "platform/file_dialog.h"
#include "platform/forms.h"
#include "platform/services.h"
#include "platform/steps.h"
#include "product/form_names.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QWidget>

namespace seerlex {

namespace {

// frmPB runs its bar and unloads itself; the update waits until it is gone.
void showProgress() { forms().form<QDialog>(formNames::frmPB).exec(); }

// A dictionary that cannot be read or written: what to do, in words, then the system's reason.
// The file named is the one that failed: the dictionary read from, or the one written, which is
// the user's own copy where the dictionary read is the system's.
QString adviceFor(const DictionaryFault& fault, const QString& read, const QString& written)
{
    const QString what = fault.failing == u"It cannot be read"
                             ? cannotReadDictionary(read) + QStringLiteral(" Then choose File, Update again.")
                             : QStringLiteral("Seerlex cannot write its dictionary %1. Make sure you may write to that "
                                              "file and its folder and that the disk is not full, then choose File, "
                                              "Update again.")
                                   .arg(QDir::toNativeSeparators(written));
    return kNotUpdated + what + u'\r' + fault.reason;
}

}  // namespace

UpdateCommand::UpdateCommand(CommonDialog* CD, QWidget* lstKeys, QWidget* txtKey, QObject* parent)
    : QObject(parent), CD(CD), lstKeys(lstKeys), txtKey(txtKey)
{
}

void UpdateCommand::mnuUpdate_Click()
{
    CD->FileName = QString();
    skipFailing([&] { CD->ShowOpen(); });
    if (CD->FileName.isEmpty())
        return;
    // A dictionary this user may not change (the installed one) stays as it is: the merge goes
    // into the user's own copy of it, which the program uses from then on.
    const QString dictionary = dictionaryPath();
    const QString into = canReplaceDictionary(dictionary) ? dictionary : userDictionaryPath();
    try {
        mergeUpdateFile(CD->FileName, dictionary, {}, into);
    } catch (const DictionaryFault& fault) {
        tell(adviceFor(fault, dictionary, into), MessageBox::Icon::Critical);
        return;
    } catch (const Error& notMerged) {
        tell(notMerged.text());
        return;
    }
    skipFailing([] { showProgress(); });
    skipFailing([&] { lstKeys->repaint(); });
    tell(kUpdated);
}

void UpdateCommand::tell(const QString& message, MessageBox::Icon icon)
{
    skipFailing([&] { services().messages->show(message, icon, MessageBox::Buttons::Ok); });
    skipFailing([&] { txtKey->setFocus(); });
}

}  // namespace seerlex
