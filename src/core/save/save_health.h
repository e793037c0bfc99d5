// What the player is to be told about the save files: a start that found files it could not read, and a data folder
// that has stopped taking writes.
#pragma once

#include <string>
#include <vector>

namespace Tessimar::SaveHealth {

enum class Notice {
    None,
    SavesRefused,      // files that this user may not read: they are left as they are, and nothing is saved over them
    SavesLost,         // files could not be read and start afresh; the unreadable ones are kept beside them
    SavesBroughtBack,  // a file could not be read, or held nothing, and an earlier readable copy took its place
    SavesKeptNewer,    // the progress came from a newer version: it was kept aside before this one brought it in line
    SavesNewerLeft,    // the progress came from a newer version and could not be kept aside: nothing is saved over it
    NotSaving,         // writes are failing, so progress made now is kept in memory only
};

// A notice, and the term of its text in the text tables, which names the files that were lost.
struct Told {
    Notice Kind = Notice::None;
    std::string Term;
    std::vector<std::string> Lines;  // for files refused: for each, its name and why, in the player's language

    // The notice in the player's language.
    std::string Text() const;
};

// The notice that is due, which is then no longer due. A start's trouble is told once; failing writes are told once
// a streak, and a streak ends when every file whose write had failed has been written, by a later save or by a retry.
Told TakeNotice();

// The kind of notice that TakeNotice would give, left due.
Notice PendingNotice();

// For the save files, by their names ("GD.json"), and for their writes, by their paths.
void NoteLost(const std::string& file);
// A file that this user may not read, and the error number of the refusal.
void NoteRefused(const std::string& path, int cause);
// A damaged file that could not be set aside, which is left as it is and never written over.
void NoteLeft(const std::string& path);
void NoteBroughtBack();
void NoteKeptNewer();
void NoteNewerLeft();
void NoteWrite(const std::string& path, bool isSaved);

}  // namespace Tessimar::SaveHealth
