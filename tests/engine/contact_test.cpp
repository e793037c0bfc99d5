#include <gmock/gmock.h>

#include "support/engine_test.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

struct Listener : Component {
    explicit Listener(std::vector<std::string>& entries) : Entries(entries) {}

    void OnTriggerStay(ObjectRef other) override { Note("stay", other); }
    void OnTriggerExit(ObjectRef other) override { Note("exit", other); }
    void OnCollisionEnter(ObjectRef other) override { Note("bump", other); }

    void OnTriggerEnter(ObjectRef other) override {
        Note("enter", other);
        if (VanishesOnEnter) Object->SetActive(false);
    }

    void Note(const char* what, ObjectRef other) {
        Entries.push_back(Object->Name() + " " + what + " " + other->Name());
    }

    std::vector<std::string>& Entries;
    bool VanishesOnEnter = false;
};

class ContactTest : public EngineTest {
protected:
    ObjectRef AddBox(const char* name, float x, Contact contact = Contact::Trigger, bool listens = true) {
        const ObjectRef object = GameObject::Create(name);
        object->SetX(x);
        object->Add<BoxCollider>(Vec2(1), contact);
        if (listens) object->Add<Listener>(_entries);
        return object;
    }

    // What one fixed step reports.
    std::vector<std::string> Next() {
        Runtime::Step(Time::FixedStep);
        return std::exchange(_entries, {});
    }

private:
    std::vector<std::string> _entries;
};

TEST_F(ContactTest, BothSidesHearEnterStayAtRestAndExit) {
    const ObjectRef a = AddBox("a", 0);
    AddBox("wall", 1.01f, Contact::Solid);
    EXPECT_THAT(Next(), ElementsAre());
    a->SetX(0.02f);
    EXPECT_THAT(Next(), ElementsAre("a enter wall", "wall enter a"));
    a->SetTag("retagged");
    EXPECT_THAT(Next(), ElementsAre("a stay wall", "wall stay a"));
    a->SetLocalScale(0);
    EXPECT_THAT(Next(), ElementsAre("a exit wall", "wall exit a"));
}

TEST_F(ContactTest, TwoSolidsBumpOnceAndAParentHearsNothingOfItsChild) {
    AddBox("a", 0, Contact::Solid);
    const ObjectRef parent = AddBox("parent", 5);
    AddBox("child", 0.5f, Contact::Solid, false)->SetParent(parent);
    EXPECT_THAT(Next(), ElementsAre("a bump child"));
    EXPECT_THAT(Next(), ElementsAre());
    parent->SetX(9);
    Next();
    parent->SetX(5);
    EXPECT_THAT(Next(), ElementsAre("a bump child"));
}

TEST_F(ContactTest, AShotThatRemovesItselfHitsOneTargetAndEntersAgainWhenReused) {
    const ObjectRef shot = AddBox("shot", 0);
    shot->Get<Listener>()->VanishesOnEnter = true;
    AddBox("left", -0.9f);
    AddBox("right", 0.9f);
    EXPECT_THAT(Next(), ElementsAre("shot enter left", "left enter shot"));
    shot->SetActive(true);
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
    for (const RayHit& hit : Contacts::CastRay({0, 0}, {3, 0}, 5)) hits.emplace_back(hit.Object->Name(), hit.Distance);
    using testing::FloatEq, testing::Pair;
    EXPECT_THAT(hits, ElementsAre(Pair("around", 0), Pair("ball", FloatEq(1.5f)), Pair("far", FloatEq(3.5f))));
}

}  // namespace
