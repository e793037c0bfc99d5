// Every name that the code or a table spells out (a sound, a piece of music, a sprite, a template, an animation
// controller or state, a term) must exist in the baked game, and every term must read in both languages. A name
// that is missing shows nothing, or its key, only on the path that uses it; here it fails at once.
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>

#include "core/audio_manager.h"
#include "engine/device/device.h"
#include "engine/device/files.h"
#include "engine/device/localization.h"
#include "engine/render/animation.h"
#include "engine/render/atlas.h"
#include "engine/scene/templates.h"
#include "support/game_test.h"

namespace Tessimar {
namespace {

// A literal that the code names, with the file and line it is named at.
struct Named {
    std::string Name, Where;
};

// The argument at `index` of each call of `function`, when it is a plain string literal: "a" but not "a" + b.
class Sources {
public:
    Sources() {
        // The macro must be a string literal, since it is joined to "/src" at compile time.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(TESSIMAR_SOURCE_DIR "/src"))
            if (entry.path().extension() == ".cpp" || entry.path().extension() == ".h") {
                std::ifstream in(entry.path());
                std::stringstream text;
                text << in.rdbuf();
                _files.emplace_back(entry.path().lexically_relative(TESSIMAR_SOURCE_DIR).string(), text.str());
            }
    }

    // This is a plain text search, so comments and declarations are scanned like calls. The
    // bracket must follow the name directly: a call with template arguments, such as
    // Add<Image>(...), is not found here and needs Matches.
    std::vector<Named> Arguments(std::string_view function, std::size_t index) const {
        std::vector<Named> found;
        const std::string opening = std::string(function) + "(";
        for (const auto& [path, text] : _files)
            for (std::size_t at = text.find(opening); at != std::string::npos; at = text.find(opening, at + 1)) {
                // Skips a longer name that merely ends in this one, as AutoPlay( does for Play. A
                // dot, an arrow or :: before the name is accepted, so member and qualified calls
                // count.
                if (at > 0 && (std::isalnum(static_cast<unsigned char>(text[at - 1])) || text[at - 1] == '_')) continue;
                const std::string argument = ArgumentAt(text, at + opening.size(), index);
                // The whole argument has to match, which rules out joined strings. Empty literals
                // and those with a backslash are left out too, while spaces and line breaks around
                // the quotes are allowed.
                static const std::regex literal(R"re(^\s*"([^"\\]+)"\s*$)re");
                std::smatch match;
                if (std::regex_match(argument, match, literal)) found.push_back({match[1], Where(path, text, at)});
            }
        return found;
    }

    // Every literal that matches the pattern whole.
    std::vector<Named> Literals(const std::string& pattern) const { return Matches("\"(" + pattern + ")\""); }

    // The first group of every match of the pattern.
    std::vector<Named> Matches(const std::string& pattern) const {
        // The pattern needs a capturing group, and the name must be the first one; groups placed
        // before it have to be written (?:...). The position reported is where the whole match
        // starts, not the group.
        std::vector<Named> found;
        const std::regex literal(pattern);
        for (const auto& [path, text] : _files)
            for (auto it = std::sregex_iterator(text.begin(), text.end(), literal); it != std::sregex_iterator(); ++it)
                found.push_back({(*it)[1], Where(path, text, it->position())});
        return found;
    }

private:
    static std::string Where(const std::string& path, const std::string& text, std::size_t at) {
        return path + ":" + std::to_string(1 + std::count(text.begin(), text.begin() + at, '\n'));
    }

    // The text of one argument, split at the commas outside brackets and strings; empty past the last.
    static std::string ArgumentAt(const std::string& text, std::size_t at, std::size_t index) {
        // For index 2 of ("a,b", F(1, 2), "x") the comma in the string is skipped, F( raises the
        // depth to 1 and hides its comma, and two commas at depth 0 remain. The result is the text
        // between the second and the closing bracket, with its leading space. Angle brackets do
        // not count toward the depth.
        int depth = 0;
        std::size_t current = 0, begin = at;
        for (std::size_t i = at; i < text.size(); ++i) {
            const char c = text[i];
            if (c == '"') {
                // Leaves i on the closing quote, which the outer loop then steps past. An escaped
                // character is jumped over, so \" does not end the string.
                for (++i; i < text.size() && text[i] != '"'; ++i)
                    if (text[i] == '\\') ++i;
            } else if (c == '\'') {
                // Without this, a character such as '(' or ',' would be taken for a bracket or a
                // separator.
                for (++i; i < text.size() && text[i] != '\''; ++i)
                    if (text[i] == '\\') ++i;
            } else if (c == '(' || c == '{' || c == '[') {
                ++depth;
            } else if ((c == ')' || c == '}' || c == ']') && depth > 0) {
                // A closing round bracket gets past this branch only at depth 0, where it ends the
                // call. A semicolon ends the scan at any depth.
                --depth;
            } else if ((c == ',' && depth == 0) || c == ')' || c == ';') {
                if (current == index) return text.substr(begin, i - begin);
                // The call has fewer arguments than asked for. The empty text can't match the
                // literal pattern, so Arguments drops it.
                if (c != ',') return "";
                ++current;
                begin = i + 1;
            }
        }
        return "";
    }

    std::vector<std::pair<std::string, std::string>> _files;
};

nlohmann::json Table(const std::string& name) {
    // A table that can't be parsed or has no dataArray throws and fails the test, instead of
    // passing as a table without rows. The rows are returned by value, because the parsed document
    // is gone after this statement.
    return nlohmann::json::parse(Files::Read(Device::Info().AssetFolder + "/tables/" + name + ".json").value())
        .at("dataArray");
}

class References : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Run("until /scene == Menu");
    }

    // Built with the fixture, which GoogleTest makes anew for each test, so the source tree is
    // read again every time and before SetUp runs.
    Sources sources;
};

TEST_F(References, EverySoundAndPieceOfMusicThatTheCodeNamesIsBaked) {
    const AudioManager& audio = AudioManager::GetInstance();
    // Any quoted word of this form counts, wherever it stands. A prefix meant to be joined to a
    // number would have to be a sound itself.
    const auto sounds = sources.Literals(R"(sfx_\w+)");
    const auto music = sources.Literals(R"(BGM_\w+)");
    // A loop over nothing would pass, so these floors catch a pattern or folder that no longer
    // finds the names.
    EXPECT_GT(sounds.size(), 40u);
    EXPECT_GT(music.size(), 8u);
    for (const Named& sound : sounds) EXPECT_TRUE(audio.GetSoundClip(sound.Name)) << sound.Where << ": " << sound.Name;
    for (const Named& piece : music) EXPECT_TRUE(audio.GetMusicClip(piece.Name)) << piece.Where << ": " << piece.Name;

    // And every baked one is heard somewhere.
    std::set<std::string> named;
    for (const Named& name : sounds) named.insert(name.Name);
    for (const Named& name : music) named.insert(name.Name);
    for (const char* folder : {"/Audio/SFX", "/Audio/BGM"})
        for (const std::string& path : Files::List(Device::Info().AssetFolder + folder)) {
            // A path ending in /sfx_hit.ogg is compared as sfx_hit. A file whose name is only put
            // together at run time is not in the set and fails here.
            const std::string file = path.substr(path.rfind('/') + 1);
            EXPECT_TRUE(named.contains(file.substr(0, file.rfind('.')))) << "nothing plays " << file;
        }
}

TEST_F(References, EverySpriteTemplateAndAnimationThatTheCodeNamesExists) {
    std::vector<Named> sprites;
    // The numbers are argument positions from 0. Only the first entry spells out std::pair, which
    // gives the list its type; the others are converted to it.
    for (const auto& [function, index] : {std::pair{"AddBackdrop", 1},
                                          {"AddImage", 3},
                                          {"AddIconButton", 3},
                                          {"AddImageButton", 3},
                                          {"Sprite::Find", 0}})
        std::ranges::move(sources.Arguments(function, index), std::back_inserter(sprites));
    // The comma or bracket required after the literal keeps out joined strings, as the literal
    // pattern does in Arguments.
    std::ranges::move(sources.Matches(R"re(Add<(?:Engine::)?(?:SpriteRenderer|Image)>\("(\w+)"\s*[,)])re"),
                      std::back_inserter(sprites));
    std::ranges::move(sources.Matches(R"re(\b[Ss]prite = "(\w+)"\s*[;,)])re"), std::back_inserter(sprites));
    EXPECT_GT(sprites.size(), 60u);
    for (const Named& sprite : sprites) EXPECT_TRUE(Atlas::Find(sprite.Name)) << sprite.Where << ": " << sprite.Name;

    std::vector<Named> templates;
    // CreateGameObject does not also find the longer name, since the search includes the opening
    // bracket.
    for (const char* function : {"CreateGameObject", "CreateGameObjectOnLocalPosition", "Instantiate"})
        std::ranges::move(sources.Arguments(function, 0), std::back_inserter(templates));
    EXPECT_GT(templates.size(), 30u);
    for (const Named& path : templates) EXPECT_TRUE(HasTemplate(path.Name)) << path.Where << ": " << path.Name;

    auto controllers = sources.Matches(R"re(Add<(?:Engine::)?Animator>\("([\w/]+)"\s*[,)])re");
    std::ranges::move(sources.Arguments("SetController", 0), std::back_inserter(controllers));
    for (const Named& path : controllers) EXPECT_TRUE(Animations::Find(path.Name)) << path.Where << ": " << path.Name;

    // A state is looked up in the controller that plays it, which the code rarely names beside it.
    std::set<std::string, std::less<>> states;
    // All controllers' states go into one set, so a pass shows that some controller has the state,
    // not that the one playing it does.
    for (const auto& [path, controller] : Animations::All())
        for (const auto& [name, state] : controller.States) states.insert(name);
    // Every Play call is gathered, whatever object it is made on. Another class's Play that takes
    // a plain literal would be held to the same states.
    auto played = sources.Arguments("Play", 0);
    std::ranges::move(sources.Arguments("Restart", 0), std::back_inserter(played));
    EXPECT_GT(played.size(), 25u);
    for (const Named& state : played) EXPECT_TRUE(states.contains(state.Name)) << state.Where << ": " << state.Name;
}

TEST_F(References, EveryTermThatTheCodeNamesExists) {
    std::vector<Named> terms;
    // A plain literal at one of these positions has to be a term; display text written there
    // directly fails.
    for (const auto& [function, index] : {std::pair{"SetTerm", 0},
                                          {"Translate", 0},
                                          {"TranslateWith", 0},
                                          {"AddLabel", 3},
                                          {"AddButton", 3},
                                          {"AddToggle", 3},
                                          {"AddRowButton", 2},
                                          {"AddSign", 3}})
        std::ranges::move(sources.Arguments(function, index), std::back_inserter(terms));
    EXPECT_GT(terms.size(), 80u);
    for (const Named& term : terms) EXPECT_TRUE(Localization::HasTerm(term.Name)) << term.Where << ": " << term.Name;
}

TEST_F(References, EveryNameInTheTablesExists) {
    for (const auto& role : Table("RoleConfig")) {
        // The get is needed because a JSON value can't be added to a string literal as it is.
        const std::string id = role.at("id"), friendTemplate = "Girl/_Prefab/" + role.at("gfid").get<std::string>();
        EXPECT_TRUE(HasTemplate(friendTemplate)) << id << ": " << friendTemplate;
        EXPECT_TRUE(Atlas::Find(role.at("bossspritename").get<std::string>())) << id;
    }
    for (const auto& monster : Table("MonsterConfig"))
        if (monster.contains("movetermid")) {
            EXPECT_TRUE(Localization::HasTerm(monster.at("movetermid").get<std::string>())) << monster.at("id");
        }
    for (const auto& item : Table("ItemConfig")) {
        const std::string id = item.at("id");
        EXPECT_TRUE(Atlas::Find(id)) << "the icon of " << id;
    }
}

// Texts with their tags and places for numbers taken out.
std::string Letters(const std::string& text) {
    // The last part matches a backslash followed by the letter n, not a real line break. Left in,
    // that n could join the next letter and look like a word.
    static const std::regex markup(R"(<[^>]*>|\{\d+\}|\\n)");
    return std::regex_replace(text, markup, "");
}

// Chinese characters and punctuation, from U+3000 up, are three bytes long in UTF-8 and lead with 0xE3 or above.
bool HasChinese(const std::string& text) {
    // Continuation bytes end at 0xBF, so any byte this high is a lead byte. Accented Latin letters
    // and curly quotes lead with lower ones, but an emoji, at 0xF0, counts as well. The cast
    // matters where char is signed and such bytes are negative.
    return std::ranges::any_of(text, [](char c) { return static_cast<unsigned char>(c) >= 0xE3; });
}

TEST_F(References, EveryTermReadsInBothLanguagesWithTheSameNumbersAndPictures) {
    const std::regex latin("[A-Za-z]{2}"), sprite(R"(<sprite=(\w+)>)"), place(R"(\{\d+\})");
    auto all = [](const std::string& text, const std::regex& pattern) {
        std::multiset<std::string> found;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
            found.insert(it->str(it->size() > 1 ? 1 : 0));
        return found;
    };
    std::size_t count = 0;
    for (const std::string& path : Files::List(Device::Info().AssetFolder + "/text")) {
        const auto table = nlohmann::json::parse(Files::Read(path).value());
        for (const auto& [term, texts] : table.items()) {
            ++count;
            SCOPED_TRACE(path + ": " + term);
            // Ends the whole test at the first term that lacks a language, before the lookups
            // below could throw.
            ASSERT_TRUE(texts.contains("en") && texts.contains("zh-Hans"));
            const std::string english = texts.at("en"), chinese = texts.at("zh-Hans");
            EXPECT_FALSE(english.empty());
            EXPECT_FALSE(chinese.empty());
            EXPECT_FALSE(HasChinese(english)) << english;
            // Two Latin letters in a row count as a word, so a lone X passes. Texts made of
            // numbers or symbols are let through, but OK in both languages fails, as its Chinese
            // side has no Chinese character.
            if (std::regex_search(Letters(english), latin) && std::regex_search(Letters(chinese), latin)) {
                EXPECT_TRUE(HasChinese(chinese)) << "untranslated: " << chinese;
            }
            EXPECT_EQ(all(english, place), all(chinese, place));
            EXPECT_EQ(all(english, sprite), all(chinese, sprite));
            // Both texts are searched, so a picture that only one of them shows is looked up too.
            for (const std::string& name : all(english + chinese, sprite)) EXPECT_TRUE(Atlas::Find(name)) << name;
        }
    }
    EXPECT_GT(count, 500u);
}

}  // namespace
}  // namespace Tessimar
