/*
 * Answers questions about the running game: its state, single objects, the picture on the screen
 * and its performance. A condition looks up one value in a freshly described state, either once
 * for "expect" or again and again while the driver steps for "until". Objects are found by name or
 * path through the lookup that other commands use too, which tries an exact count first, then the
 * engine's own search, then the whole tree. Failures are thrown as exceptions whose text says what
 * was found instead.
 */
#include <algorithm>
#include <charconv>
#include <limits>

#include "drive/commands.h"
#include "engine/device/files.h"
#include "engine/engine.h"
#include "engine/render/bitmap.h"
#include "engine/render/display.h"
#include "engine/ui/focus.h"

namespace Drive {

using namespace Engine;

namespace {

// In seconds, for an "until" that names no time of its own.
constexpr double DefaultPatience = 30;

// "PATH OP VALUE": a test of one value of the state.
class Condition {
public:
    // The members are initialised in the order of their declaration, which is also the order of
    // the words on the line, and the parsed value needs the text before it. Reordering the fields
    // would break both. A value that is not JSON is marked as discarded and does not throw.
    explicit Condition(Arguments& arguments)
        : _path(arguments.Word("the path")),
          _operation(static_cast<Operation>(arguments.Choice({"==", "!=", "<", "<=", ">", ">="}))),
          _text(arguments.Word("the value")),
          _wanted(Json::parse(_text, nullptr, false)) {
        if (!_path.starts_with('/')) throw std::runtime_error("a path starts with \"/\", as in /role/y");
    }

    bool Holds() const {
        // The state is described anew at each call, so one condition can be tested frame after
        // frame.
        const Json actual = Actual();

        // A text needs no quotes of its own, even one that looks like a number.
        const Json wanted = actual.is_string() || _wanted.is_discarded() ? Json(_text) : _wanted;
        // Only two numbers or two texts have an order. Against null or a mixed pair "<" and its
        // like are false, so waiting for /role/y > 3 goes on while there is no role. Texts compare
        // letter by letter, which puts "10" before "9".
        const bool isOrdered = (actual.is_number() && wanted.is_number()) || actual.is_string();
        switch (_operation) {
            case Equal: return actual == wanted;
            case Unequal: return actual != wanted;
            case Less: return isOrdered && actual < wanted;
            case AtMost: return isOrdered && actual <= wanted;
            case Greater: return isOrdered && actual > wanted;
            default: return isOrdered && actual >= wanted;
        }
    }

    // Reads the value once more for the message, so no frame should run between the failed test
    // and this call.
    [[noreturn]] void Fail() const { throw std::runtime_error(fmt::format("{} is {}", _path, Actual().dump())); }

private:
    // In the order of the operators that the constructor offers, since the choice's index is cast
    // to this type.
    enum Operation { Equal, Unequal, Less, AtMost, Greater, AtLeast };

    // What lies inside something absent, such as a monster that is not there, is null. A misspelt field is an error.
    Json Actual() const {
        const Json state = DescribeState();
        const Json::json_pointer pointer(_path);
        if (state.contains(pointer)) return state.at(pointer);
        // Climbs to the nearest part of the path that exists; the root always does, so the climb
        // ends. For /monster/x with a null monster it stops at /monster, which is no object, and
        // the answer is null. If it stops at an object, that object lacks the field, which is the
        // error.
        Json::json_pointer known = pointer;
        while (!state.contains(known)) known = known.parent_pointer();
        if (state.at(known).is_object()) throw std::runtime_error("the state has no " + _path);
        return nullptr;
    }

    std::string _path;
    Operation _operation;
    std::string _text;
    Json _wanted;
};

// The path may begin with the object's own name, or with that of one of its children.
ObjectRef FindBelow(const ObjectRef& object, const std::string& path, bool mustBeActive) {
    // Looks at the object itself before its children, depth first, so the match nearest the start
    // of the tree wins.
    const std::string& name = object->Name();
    ObjectRef found = name == path ? object : object->Child(path);
    // For an object "Panel" the path "Panel/Close" is cut to "Close" and looked up among its
    // children. The slash is checked so that "Panels/Close" does not match.
    if (!found && path.size() > name.size() && path[name.size()] == '/' && path.starts_with(name))
        found = object->Child(std::string_view(path).substr(name.size() + 1));
    // A hidden match does not end the search when an active one is asked for; the children and the
    // later siblings still get their turn.
    if (found && (!mustBeActive || found->IsActiveInScene())) return found;
    for (const ObjectRef& child : object->Children())
        if ((found = FindBelow(child, path, mustBeActive))) return found;
    return {};
}

// Whether the object is the one that the name or path ends at, whatever lies above the path's first name.
bool IsNamedBy(const GameObject& object, std::string_view path) {
    // Peels names off the path's right end while climbing to the parents: "a/b" fits an object "b"
    // whose parent is "a". Whole names are compared, so a name that holds a slash itself still
    // matches.
    const std::string& name = object.Name();
    if (path == name) return true;
    // The character before the name must be a slash, or an object "ball" would answer to
    // "fireball".
    if (!path.ends_with(name) || path.size() == name.size() || path[path.size() - name.size() - 1] != '/') return false;
    return object.Parent() && IsNamedBy(*object.Parent(), path.substr(0, path.size() - name.size() - 1));
}

// Every object that the path names, hidden ones too, parents before their children and siblings in order.
void CollectNamed(const ObjectRef& object, std::string_view path, std::vector<ObjectRef>& found) {
    // This order decides which object a number means, so changing the walk would change what
    // existing scenarios point at.
    if (IsNamedBy(*object, path)) found.push_back(object);
    for (const ObjectRef& child : object->Children()) CollectNamed(child, path, found);
}

// "NAME#N" and "a/b#N": the path and N, counted from 1; nullopt for a name without a number at its end.
std::optional<std::pair<std::string_view, int>> SplitCount(std::string_view name) {
    // The last mark counts, so "a#b#2" is the second "a#b". With nothing before or after the mark,
    // as in "#2" or "a#", the whole text is a plain name.
    const std::size_t mark = name.rfind('#');
    if (mark == std::string_view::npos || mark == 0 || mark + 1 == name.size()) return std::nullopt;
    const std::string_view digits = name.substr(mark + 1);
    if (!std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    // A number too long to hold is past the last object of any scene.
    int count = std::numeric_limits<int>::max();
    // On overflow the count is left untouched, so it keeps the largest value set above and the
    // lookup then reports how many objects there really are.
    std::from_chars(digits.data(), digits.data() + digits.size(), count);
    if (count < 1) throw std::runtime_error(fmt::format("\"{}\" counts from #1", name));
    return std::pair(name.substr(0, mark), count);
}

ObjectRef FindCounted(std::string_view path, int count) {
    std::vector<ObjectRef> found;
    for (const ObjectRef& root : GameObject::Roots()) CollectNamed(root, path, found);
    if (found.empty()) throw std::runtime_error(fmt::format("there is no object \"{}\"", path));
    if (count > static_cast<int>(found.size()))
        throw std::runtime_error(
            fmt::format("there {} only {} \"{}\"", found.size() == 1 ? "is" : "are", found.size(), path));
    // The check above has made sure that the count is within the list; it starts at 1 and the
    // index at 0.
    return found[count - 1];
}

Json ToJson(Vec3 v) {
    return {Rounded(v.x), Rounded(v.y), Rounded(v.z)};
}

Json ToJson(Vec2 v) {
    return {Rounded(v.x), Rounded(v.y)};
}

// As it is drawn: each part from 0 to 1.
Json ToJson(Color c) {
    const auto part = [](float value) { return Rounded(std::clamp(value, 0.0f, 1.0f)); };
    return {part(c.r), part(c.g), part(c.b), part(c.a)};
}

// [x, y, width, height] in pixels from the top left.
Json ScreenBoxOf(const ObjectRef& object) {
    Bounds box;
    // Interface objects know their bounds on the screen. Others are measured in the world and
    // projected through the main camera; without a camera there is no box.
    if (object->Rect()) {
        box = object->Rect()->ScreenBounds();
    } else if (const Handle<Camera> camera = Camera::Main()) {
        const Handle<Picture> picture = object->Get<Picture>();
        // An object without a picture gets a box of no size, which still tells where it is.
        const Vec2 half = picture ? picture->Sprite.WorldSize() * 0.5f : Vec2(0);
        box = object->WorldTransform().Apply(Bounds{-half, half});
        box = {camera->WorldToScreen(box.Min), camera->WorldToScreen(box.Max)};
    } else {
        return nullptr;
    }
    // The engine's Y grows upwards, so the box's top edge is its largest Y: on a screen 720 high,
    // 700 becomes 20.
    return {Rounded(box.Min.x), Rounded(Device::ScreenSize().y - box.Max.y), Rounded(box.Size().x),
            Rounded(box.Size().y)};
}

void DescribeObject(Driver&, Arguments& arguments, Json& answer) {
    const ObjectRef object = FindObject(arguments.Word("the object's name"));
    const Handle<Picture> picture = object->Get<Picture>();
    const Handle<Text> text = object->Get<Text>();
    const Handle<TextField> field = object->Get<TextField>();
    // Every field is written for every object, with null for a component it lacks, so a script can
    // rely on the keys being there.
    answer["active"] = object->IsActiveInScene();
    answer["tag"] = object->Tag();
    answer["position"] = ToJson(object->Position());
    answer["scale"] = ToJson(object->LocalScale());
    answer["sprite"] = picture && picture->Sprite ? Json(picture->Sprite.Name()) : Json();
    // A text field comes before a plain text, so an object that has both reports what was typed.
    answer["text"] = field ? Json(field->Content()) : text ? Json(text->Content()) : Json();
    answer["screen"] = ScreenBoxOf(object);
    const Handle<Renderer> renderer = object->Get<Renderer>();
    const Handle<Image> image = object->Get<Image>();
    const Handle<RectTransform> rect = object->Rect();
    answer["color"] = renderer ? ToJson(renderer->Tint) : Json();
    answer["anchored"] = rect ? ToJson(rect->AnchoredPosition()) : Json();
    answer["size"] = rect ? ToJson(rect->Size()) : Json();
    answer["fill"] = image ? Json(Rounded(image->FillAmount)) : Json();
    answer["focused"] = object == Focus::Selected();
    // Set before the loop, so that an object without children has an empty list and not null.
    answer["children"] = Json::array();
    for (const ObjectRef& child : object->Children()) answer["children"].push_back(child->Name());
}

void Expect(Driver&, Arguments& arguments, Json&) {
    const Condition condition(arguments);
    if (!condition.Holds()) condition.Fail();
}

void Until(Driver& driver, Arguments& arguments, Json&) {
    const Condition condition(arguments);
    const double seconds = arguments.HasMore() ? arguments.Number("the seconds") : DefaultPatience;
    // The condition is tested again as the driver steps; if time runs out, the message shows the
    // value at the end of the wait.
    if (!driver.StepUntil([&] { return condition.Holds(); }, seconds)) condition.Fail();
}

void Shoot(Driver& driver, Arguments& arguments, Json& answer) {
    const std::string path = arguments.Word("the file's name");
    Files::Write(path, driver.Screen().Capture().EncodePng(), Files::LargestAsset);
    answer["draw_calls"] = driver.LastDrawCalls();
}

// A sanitizer's own bookkeeping dwarfs the game's memory, so a budget holds only in a plain build.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool HoldsMemoryBudget = false;
#else
constexpr bool HoldsMemoryBudget = true;
#endif

void ReportPerformance(Driver& driver, Arguments& arguments, Json& answer) {
    // Without an argument the budget is 0, which means none.
    const double budget = arguments.HasMore() ? arguments.Number("the megabytes") : 0;
    // Taking the summary empties the meter, so each report covers the frames since the report
    // before.
    const FrameMeter::Summary summary = driver.Meter.Take();
    const double peak = PeakResidentMegabytes();
    answer.update({{"frames", summary.Frames},
                   {"mean_ms", Rounded(summary.MeanMs)},
                   {"p99_ms", Rounded(summary.P99Ms)},
                   {"max_ms", Rounded(summary.MaxMs)},
                   {"load_ms", Rounded(summary.LoadMs)},
                   {"rss_mb", Rounded(ResidentMegabytes())},
                   {"peak_mb", Rounded(peak)},
                   {"draw_calls", driver.LastDrawCalls()}});
    // The peak belongs to the whole life of the process and does not fall, so once it is above a
    // budget, later checks of the same budget fail as well. The figures are put in the answer
    // before this can throw.
    if (HoldsMemoryBudget && budget > 0 && peak > budget)
        throw std::runtime_error(fmt::format("the peak memory, {:.1f} MB, is above {} MB", peak, budget));
}

}  // namespace

ObjectRef FindObject(const std::string& name) {
    // A name that ends in a mark and digits is always taken as a count, even if an object bears
    // that very name.
    if (const auto counted = SplitCount(name)) return FindCounted(counted->first, counted->second);
    if (const ObjectRef found = GameObject::Find(name)) return found;
    // All roots are searched for an active object before any hidden one is accepted, so a hidden
    // namesake in an earlier root does not get in the way.
    for (const bool mustBeActive : {true, false})
        for (const ObjectRef& root : GameObject::Roots())
            if (const ObjectRef found = FindBelow(root, name, mustBeActive)) return found;
    throw std::runtime_error(fmt::format("there is no object \"{}\"", name));
}

void AddObservingCommands(Driver& driver) {
    driver.AddCommand("step",
                      [](Driver& d, Arguments& a, Json&) { d.Step(a.HasMore() ? a.Integer("the frames") : 1); });
    driver.AddCommand("wait", [](Driver& d, Arguments& a, Json&) { d.Wait(a.Number("the seconds")); });
    driver.AddCommand("state", [](Driver&, Arguments&, Json& answer) { answer.update(DescribeState()); });
    driver.AddCommand("expect", Expect);
    driver.AddCommand("until", Until);
    driver.AddCommand("object", DescribeObject);
    driver.AddCommand("shot", Shoot);
    driver.AddCommand("perf", ReportPerformance);
    driver.AddCommand("allow-errors", [](Driver& d, Arguments& a, Json&) { d.AllowErrors(a.Integer("the count")); });
}

}  // namespace Drive
