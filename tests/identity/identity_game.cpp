/*
 * Gives the identity tests their data folder, their log and the command scripts that fill in the
 * form. The constructor makes the folder, Configure fills it and hands the settings to the driver,
 * and the destructor removes it. The script builders only return text, one command to a line,
 * which a test passes to Run.
 */
#include "identity/identity_game.h"

#include <cstdlib>

#include "engine/base/log.h"
#include "engine/device/files.h"

namespace {

const std::string Form = "VerifyRealNameView/panel/content/";

}  // namespace

// An error is kept in both lists and also counted with the engine; other lines go to Lines alone.
void RecordingLog::AddLog(const std::string& data, Quorvane::Log::LogType logType, const std::string&, int) {
    Lines.push_back(data);
    if (logType != Quorvane::Log::LogType::Error) return;
    Errors.push_back(data);
    Engine::Log::CountError();
}

RecordingLog::Texts RecordingLog::FindLog(const std::string& keyword) {
    Texts found;
    for (const std::string& line : Lines)
        if (line.find(keyword) != std::string::npos) found.push_back(line);
    return found;
}

void IdentityGame::RecordLogs() {
    Quorvane::Log::LogHelper::Instance().Init(Logs, true);
}

std::string IdentityGame::AllLogs() const {
    std::string text;
    for (const std::string& line : Logs->Lines) text += line + "\n";
    return text;
}

// Allows as many errors as carry one of the marks. With three errors kept, two of them marked, it
// runs "allow-errors 2", and the third is not allowed for. Errors fills only after RecordLogs.
void IdentityGame::AllowNetworkErrors() {
    int count = 0;
    for (const std::string& error : Logs->Errors) {
        for (const char* mark : {"GetAsync", "PostAsync", "ReCallRpc", "GetDnsSvrIP", "UnKnown Err"})
            if (error.find(mark) != std::string::npos) {
                ++count;
                // An error that holds several marks counts once.
                break;
            }
    }
    // Emptied so that a second call counts only newer errors; Lines keeps them all.
    Logs->Errors.clear();
    Run("allow-errors " + std::to_string(count));
}

// Ends with a newline, so that callers can append further commands directly.
std::string IdentityGame::FillForm(const std::string& name, const std::string& number) {
    return "until /scene == Menu\nwait 3\ntap RealNameGuideView/panel/info/btn_group/btn_confirm\nwait 1\n"
           "tap " +
           Form + "name/InputField\ntype " + name + "\n" + "tap " + Form + "id/InputField\ntype " + number + "\n";
}

std::string IdentityGame::Submit(const std::string& name, const std::string& number) {
    return FillForm(name, number) + "tap " + Form + "btn_group/btn_confirm\nwait 1\n";
}

// Despite its name, DisAgreeBtn is the button that carries the minor on past the warning.
std::string IdentityGame::SubmitMinor(const std::string& number) {
    return Submit(Name, number) + "tap DisAgreeBtn\nwait 2\n";
}

IdentityGame::IdentityGame() {
    Folder = (std::filesystem::temp_directory_path() / "tessimar-identity-XXXXXX").string();
    // mkdtemp writes the final name over the X's in place, so Folder then holds the real path.
    if (!mkdtemp(Folder.data())) throw std::runtime_error("no temporary folder");
}

IdentityGame::~IdentityGame() {
    std::filesystem::remove_all(Folder);
}

// Copies the fields as they stand now, so a derived fixture must set Profile, Clock or
// FilesBeforeStart before calling this.
void IdentityGame::Configure(Drive::Options& options) {
    options.Launch.Profile = Profile;
    options.Launch.Language = Language;
    options.Launch.DataFolder = Folder;
    options.Clock = Clock;
    options.Zone = Zone;
    for (const auto& [path, content] : FilesBeforeStart) {
        const std::filesystem::path file = Folder + "/" + path;
        std::filesystem::create_directories(file.parent_path());
        Engine::Files::Write(file, content);
    }
}

std::string IdentityGame::IdentityFile() const {
    return Folder + "/internal/RealName/PlayerBirthNameData/PlayerBirthNameDatas.json";
}

std::string IdentityGame::PlayFile() const {
    return Folder + "/internal/RealName/PlayTimePurchaseData/PlayTimePurchaseDatas.json";
}

std::vector<std::string> IdentityGame::WrittenFiles() const {
    return {Folder + "/GD.json",
            Folder + "/GS.json",
            Folder + "/MD.json",
            IdentityFile(),
            PlayFile(),
            Folder + "/preferences.json",
            Folder + "/internal/analytics.jsonl"};
}

std::int64_t IdentityGame::Local(const std::string& time) {
    return Drive::ParseClock(time);
}
