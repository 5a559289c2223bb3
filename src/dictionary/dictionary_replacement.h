#pragma once

#include "platform/data_access.h"

#include <QString>

#include <memory>

namespace seerlex {

// A new version of a dictionary file, made in a scratch file beside it and put in its place with
// one rename, so that a reader always finds the old file or the new one, whole, and never a
// journal that only its writer could roll back. A dictionary reached through symbolic links is
// replaced at their final target; the links stay.
//
// The scratch file starts as a copy of a source dictionary (the file itself, or another one
// from which a first version is made), or empty. While the replacement lives, no other writer
// can change the source: it is held in a write transaction (a read transaction when the source
// is another file), with any write-ahead log beside it folded in first (a source this user may
// not write is copied through SQLite instead, its log read where it is), and a replacement that
// finds its source replaced meanwhile starts again from the newer file. The new file keeps the
// old one's mode, owner and group (see Existing; the user's own file whose group the user is no
// longer in gets the user's group, without the group's permissions); a file that did not exist
// gets the mode the umask leaves of 0666. Dropping an uncommitted replacement removes the scratch
// file and leaves the dictionary as it was; a scratch file left by a replacement that was killed
// goes at the next replacement of the same dictionary. Failures are Errors naming what could not
// be done.
class DictionaryReplacement {
public:
    // Keep: an existing target is a dictionary, held against other writers. Extend: the same,
    // and an existing target is the copy's source too: `copyOf` only gives a target that is not
    // there yet its first version (another program may make it meanwhile). Fresh: the new file
    // is made as a new one, whatever the target was; a sound target that this user may write is
    // held all the same, and the journal and log of one that is not are removed. Either way the
    // new file keeps an existing target's mode, and its owner where this user may give it away.
    enum class Existing { Keep, Extend, Fresh };

    // `target` is the file to replace or create; the scratch file starts as a copy of `copyOf`
    // (which may be the target itself), or empty when that is empty.
    explicit DictionaryReplacement(const QString& target, const QString& copyOf = {}, Existing existing = Existing::Keep);
    ~DictionaryReplacement();
    DictionaryReplacement(const DictionaryReplacement&) = delete;
    DictionaryReplacement& operator=(const DictionaryReplacement&) = delete;

    // Opens the scratch file; it keeps its journal in memory, since a scratch file that is cut
    // short is thrown away, and is flushed to disk once, by commit(). Drop it before commit().
    void openScratch(std::unique_ptr<Connection>& connection) const;

    // The held target, to read it through while the replacement lives. Opened again in this
    // process, it would no longer be held: SQLite's locks belong to the process, and the close of
    // any of its descriptors of the file lets them go. Only for an existing target, kept.
    Connection& heldTarget() const;

    // Flushes the scratch file to disk and renames it over the target (or, for a target that did
    // not exist, puts it there unless another file has appeared meanwhile).
    void commit();

private:
    // A dictionary file held in a transaction, and the file itself, open, as it was when held.
    struct Hold {
        std::unique_ptr<Connection> connection;
        int fd = -1;
        bool logKept = false;  // a write-ahead log beside it that could not be folded in
        ~Hold();
    };
    static void hold(Hold& held, const QString& path, bool write);
    void createScratch(Existing existing);

    QString target_;
    QString scratch_;
    int scratchFd_ = -1;
    bool targetExisted_ = false;
    bool committed_ = false;
    Hold targetHold_;
    Hold sourceHold_;
};

// Whether this process may replace the dictionary at `path` in place: it may write the file (its
// links followed) and the folder that holds it, and give a new file the old one's owner.
bool canReplaceDictionary(const QString& path);

}  // namespace seerlex
