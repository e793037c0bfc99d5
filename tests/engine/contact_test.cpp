/*
 * Places boxes, lets one fixed step pass and compares the contact callbacks heard in it with an
 * expected list. Listeners on the objects write into one vector owned by the fixture, and Next
 * runs the step and takes the entries out, so each list holds what happened since the one before.
 * Boxes are one unit wide, so two on the same height touch when their centres are less than 1
 * apart. Most lists are compared in order, because the order of the callbacks is part of what is
 * tested.
 */
#include <gmock/gmock.h>

#include "support/engine_test.h"

using namespace Engine;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

struct Listener : Component {
    explicit Listener(std::vector<std::string>& entries) : Entries(entries) {}

    void OnTriggerStay(ObjectRef other) override { Note("stay", other); }
    void OnTriggerExit(ObjectRef other) override { Note("exit", other); }
    void OnCollisionEnter(ObjectRef other) override { Note("bump", other); }

    void OnTriggerEnter(ObjectRef other) override {
        // The entry is written first, so it is kept even when the listener then switches itself
        // off or OnEnter changes the scene.
        Note("enter", other);
        if (VanishesOnEnter) Object->SetActive(false);
        if (OnEnter) OnEnter(other);
    }

    void Note(const char* what, ObjectRef other) {
        Entries.push_back(Object->Name() + " " + what + " " + other->Name());
    }

    // Refers to the fixture's vector, which has to outlive the listener.
    std::vector<std::string>& Entries;
    bool VanishesOnEnter = false;
    std::function<void(ObjectRef)> OnEnter;
};

// Hears only that a contact began, as most of the game's listeners do.
struct EnterListener : Component {
    explicit EnterListener(std::vector<std::string>& entries) : Entries(entries) {}

    void OnTriggerEnter(ObjectRef other) override { Entries.push_back(Object->Name() + " enter " + other->Name()); }

    std::vector<std::string>& Entries;
};

class ContactTest : public EngineTest {
protected:
    // With listens false the box still has a shape and can be named by others, but writes no
    // entries itself.
    ObjectRef AddBox(const char* name, float x, Contact contact = Contact::Trigger, bool listens = true) {
        const ObjectRef object = GameObject::Create(name);
        object->SetX(x);
        object->Add<BoxCollider>(Vec2(1), contact);
        if (listens) object->Add<Listener>(_entries);
        return object;
    }

    // What one fixed step reports.
    std::vector<std::string> Next() {
        // Exactly one fixed step of time passes, so a contact that lasts is reported once per
        // call.
        Runtime::Step(Time::FixedStep);
        return std::exchange(_entries, {});
    }

    std::vector<std::string> _entries;
};

TEST_F(ContactTest, BothSidesHearEnterStayAtRestAndExit) {
    const ObjectRef a = AddBox("a", 0);
    // The centres are 1.01 apart, which leaves a gap of 0.01. Moving "a" by 0.02 closes it.
    AddBox("wall", 1.01f, Contact::Solid);
    EXPECT_THAT(Next(), ElementsAre());
    a->SetX(0.02f);
    EXPECT_THAT(Next(), ElementsAre("a enter wall", "wall enter a"));
    // A new tag must not break the contact: the next step says "stay", not "exit" and "enter".
    a->SetTag("retagged");
    EXPECT_THAT(Next(), ElementsAre("a stay wall", "wall stay a"));
    // At scale 0 the shape has no extent, which ends the contact although the object is still
    // active.
    a->SetLocalScale(0);
    EXPECT_THAT(Next(), ElementsAre("a exit wall", "wall exit a"));
}

TEST_F(ContactTest, TwoSolidsBumpOnceAndAParentHearsNothingOfItsChild) {
    AddBox("a", 0, Contact::Solid);
    const ObjectRef parent = AddBox("parent", 5);
    // The child keeps its place at 0.5 when it gets its parent at 5, and so overlaps "a". Only "a"
    // writes an entry: the child has no listener, and the parent's must stay silent.
    AddBox("child", 0.5f, Contact::Solid, false)->SetParent(parent);
    EXPECT_THAT(Next(), ElementsAre("a bump child"));
    EXPECT_THAT(Next(), ElementsAre());
    // The child moves along to 4.5 and parts from "a". Back at 5 the parent returns it to 0.5,
    // which counts as a new bump.
    parent->SetX(9);
    Next();
    parent->SetX(5);
    EXPECT_THAT(Next(), ElementsAre("a bump child"));
}

TEST_F(ContactTest, AShotThatRemovesItselfHitsOneTargetAndEntersAgainWhenReused) {
    const ObjectRef shot = AddBox("shot", 0);
    // The shot overlaps both boxes by 0.1. It switches itself off on entering the left one, which
    // still hears its side, while the pair with the right one is dropped.
    shot->Get<Listener>()->VanishesOnEnter = true;
    AddBox("left", -0.9f);
    AddBox("right", 0.9f);
    EXPECT_THAT(Next(), ElementsAre("shot enter left", "left enter shot"));
    shot->SetActive(true);
    // Other entries may appear as well, but the contact with the left box has to begin again.
    EXPECT_THAT(Next(), testing::IsSupersetOf({"shot enter left", "left enter shot"}));
}

TEST_F(ContactTest, ARayReturnsEveryHitNearestFirst) {
    AddBox("far", 4, Contact::Solid);
    AddBox("beyond", 6);
    AddBox("around", 0);
    AddBox("off", 1)->Get<Collider>()->SetEnabled(false);
    const ObjectRef ball = GameObject::Create("ball");
    ball->Add<CircleCollider>(0.25f);
    ball->SetX(2);
    ball->SetLocalScale(2);

    std::vector<std::pair<std::string, float>> hits;
    // The direction has length 3, yet distances are in world units and the ray ends at 5. "around"
    // contains the origin and gives 0, the ball's radius of 0.25 doubles to 0.5 and gives 2 - 0.5,
    // and "far" gives 4 - 0.5. "beyond" starts at 5.5, out of reach, and "off" is disabled.
    for (const RayHit& hit : Contacts::CastRay({0, 0}, {3, 0}, 5)) hits.emplace_back(hit.Object->Name(), hit.Distance);
    using testing::FloatEq, testing::Pair;
    EXPECT_THAT(hits, ElementsAre(Pair("around", 0), Pair("ball", FloatEq(1.5f)), Pair("far", FloatEq(3.5f))));
}

// Shapes are looked at again only when something about them changed: each way of changing one must still be seen.
TEST_F(ContactTest, EveryWayOfMovingOrChangingAShapeIsSeen) {
    // Away has to end the contact between the box and the wall, and Back has to restore it.
    struct Case {
        const char* Name;
        std::function<void(ObjectRef box, ObjectRef holder)> Away, Back;
    };
    const Case cases[] = {
        {"own move", [](ObjectRef box, ObjectRef) { box->SetX(5); }, [](ObjectRef box, ObjectRef) { box->SetX(0); }},
        {"parent's move", [](ObjectRef, ObjectRef holder) { holder->SetX(5); },
         [](ObjectRef, ObjectRef holder) { holder->SetX(0); }},
        // The holder moves twice before a step, and is read in between.
        {"parent's moves, read between",
         [](ObjectRef box, ObjectRef holder) {
             // Reading the position in between may settle the first move, and the second must
             // still be noticed after that.
             holder->SetX(2);
             box->Position();
             holder->SetX(5);
         },
         [](ObjectRef box, ObjectRef holder) {
             holder->SetY(3);
             box->Position();
             holder->SetPosition(Vec3(0));
         }},
        {"scale 0", [](ObjectRef box, ObjectRef) { box->SetLocalScale(0); },
         [](ObjectRef box, ObjectRef) { box->SetLocalScale(1); }},
        {"parent's scale 0", [](ObjectRef, ObjectRef holder) { holder->SetLocalScale(0); },
         [](ObjectRef, ObjectRef holder) { holder->SetLocalScale(1); }},
        {"size", [](ObjectRef box, ObjectRef) { box->Get<BoxCollider>()->Size = Vec2(0); },
         [](ObjectRef box, ObjectRef) { box->Get<BoxCollider>()->Size = Vec2(1); }},
        {"offset", [](ObjectRef box, ObjectRef) { box->Get<BoxCollider>()->Offset = Vec2(0, 4); },
         [](ObjectRef box, ObjectRef) { box->Get<BoxCollider>()->Offset = Vec2(0); }},
        {"activity", [](ObjectRef box, ObjectRef) { box->SetActive(false); },
         [](ObjectRef box, ObjectRef) { box->SetActive(true); }},
        {"collider switched off", [](ObjectRef box, ObjectRef) { box->Get<Collider>()->SetEnabled(false); },
         [](ObjectRef box, ObjectRef) { box->Get<Collider>()->SetEnabled(true); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        // The holder starts at the origin, so becoming its child leaves the box where it is.
        const ObjectRef holder = GameObject::Create("holder");
        const ObjectRef box = AddBox("box", 0);
        box->SetParent(holder);
        const ObjectRef wall = AddBox("wall", 0.6f, Contact::Solid);
        EXPECT_THAT(Next(), ElementsAre("box enter wall", "wall enter box"));
        test.Away(box, holder);
        // An inactive box hears nothing more.
        const std::vector<std::string> exits = box->IsActiveInScene()
                                                   ? std::vector<std::string>{"box exit wall", "wall exit box"}
                                                   : std::vector<std::string>{"wall exit box"};
        EXPECT_EQ(Next(), exits);
        // An exit is told once, and the parted shapes then stay silent.
        EXPECT_THAT(Next(), ElementsAre());
        // A collider that comes back is younger than the wall, and so told second.
        test.Back(box, holder);
        EXPECT_THAT(Next(), UnorderedElementsAre("box enter wall", "wall enter box"));
        EXPECT_THAT(Next(), UnorderedElementsAre("box stay wall", "wall stay box"));
        // The box goes with its holder. The step that follows throws away whatever the removal
        // reports, so the next case starts with an empty list.
        holder->Destroy();
        wall->Destroy();
        Next();
    }
}

TEST_F(ContactTest, ATriggerThatTurnsSolidEndsItsContactAndBumps) {
    const ObjectRef door = AddBox("door", 0);
    AddBox("wall", 0.6f, Contact::Solid);
    Next();
    door->Get<Collider>()->IsTrigger = false;
    // The trigger contact ends and the solid one begins within the same step, the exits first.
    EXPECT_THAT(Next(), ElementsAre("door exit wall", "wall exit door", "door bump wall", "wall bump door"));
    EXPECT_THAT(Next(), ElementsAre());
    door->Get<Collider>()->IsTrigger = true;
    EXPECT_THAT(Next(), ElementsAre("door enter wall", "wall enter door"));
}

TEST_F(ContactTest, ShapesThatLayUnheardPairOnceOneListens) {
    const ObjectRef quiet = AddBox("quiet", 0, Contact::Trigger, false);
    AddBox("wall", 0.6f, Contact::Solid, false);
    EXPECT_THAT(Next(), ElementsAre());
    // Neither shape has moved since the last step, so the new listener alone must be enough to
    // make the pair known.
    quiet->Add<EnterListener>(_entries);
    EXPECT_THAT(Next(), ElementsAre("quiet enter wall"));
    EXPECT_THAT(Next(), ElementsAre());
}

TEST_F(ContactTest, ColliderChangesInsideACallbackCountFromTheNextStep) {
    const ObjectRef a = AddBox("a", 0);
    const ObjectRef b = AddBox("b", 0.5f), c = AddBox("c", -0.6f);
    // Declared out here because the callback fills it in and later steps still move it.
    ObjectRef d;
    a->Get<Listener>()->OnEnter = [&](ObjectRef other) {
        // Only the contact with "b" makes the changes, so they happen once.
        if (other != b) return;
        c->Get<Collider>()->SetEnabled(false);
        // "b" is far away by now, but its own "enter" for this pair is still delivered.
        b->SetX(9);
        d = AddBox("d", 0.2f);
    };
    // The pairs of this step are told as they were found. The body that c left is d's now, so c is skipped.
    EXPECT_THAT(Next(), ElementsAre("a enter b", "b enter a"));
    a->Get<Listener>()->OnEnter = nullptr;
    // "c" hears its exit although its collider is off, since its object is still active. The exits
    // come before the new contact with "d", which lies 0.2 from "a".
    EXPECT_THAT(Next(), ElementsAre("a exit b", "b exit a", "a exit c", "c exit a", "a enter d", "d enter a"));
    EXPECT_THAT(Next(), ElementsAre("a stay d", "d stay a"));
    d->SetX(-9);
    // "c" never left -0.6, so switching its collider on is enough to touch "a" again, in the same
    // step in which "d" leaves.
    c->Get<Collider>()->SetEnabled(true);
    EXPECT_THAT(Next(), ElementsAre("a exit d", "d exit a", "a enter c", "c enter a"));
}

}  // namespace
