// What the player is to be told about the save files: a start that found files it could not read, and a data folder
// that has stopped taking writes.
#pragma once

#include <string>

namespace Tessimar::SaveHealth {

enum class Notice {
    None,
    SavesLost,         // a file could not be read and starts afresh; the unreadable one is kept beside it
    SavesBroughtBack,  // a file could not be read, or held nothing, and an earlier readable copy took its place
    NotSaving,         // writes are failing, so progress made now is kept in memory only
};

// The notice that is due, which is then no longer due. A start's trouble is told once; failing writes are told once
// a streak, and a streak ends when every file that had failed has been saved again.
Notice TakeNotice();

// The notice that TakeNotice would give, left due.
Notice PendingNotice();

// The term of a notice's text in the text tables.
const char* TermOf(Notice notice);

// For the save files.
void NoteLost();
void NoteBroughtBack();
void NoteWrite(const std::string& file, bool isSaved);

}  // namespace Tessimar::SaveHealth
