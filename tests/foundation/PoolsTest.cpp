/*
 * Checks how pools hand out, reuse and take back objects. The fixture defines three small prefabs,
 * the tests build pool components that refer to them, and the pools are reached through their
 * static instance. Covered are the order of templates, lookup by name and id, what an object looks
 * like after its return, and the errors for bad requests.
 */
#include "engine/base/Assets.h"
#include "foundation/pools/CachedList.h"
#include "foundation/pools/GenericObjectPool.h"
#include "foundation/pools/GenericPool.h"
#include "foundation/pools/SingleObjectByIntPool.h"
#include "support/EngineTest.h"

namespace game {
namespace {

class PoolsTest : public EngineTest {
protected:
    // The prefabs must be defined before a scene names them as templates. Their scale of 2 makes a
    // lost or reset scale visible.
    PoolsTest() {
        for (const std::string name : {"A", "B", "C"}) {
            Assets::Define("test/" + name, "{name: " + name + ", scale: 2, PoolObjectScript: {}}");
        }
    }

    // Fetches from the pool named "all" and joins the names, so the order of templates can be
    // compared as one string.
    static std::string Draw(int count, PoolFetchType type) {
        std::string names;
        while (count-- > 0) names += GenericPool::Instance()->GetObject("all", type)->poolObject->Name();
        return names;
    }

    const std::string templates = "templates: [prefab test/A, prefab test/B, prefab test/C]";
};

TEST_F(PoolsTest, InstancesTakeTurnsAndGoBackAsTheyWere) {
    SceneObject& holder = Build("GenericPool: {templates: prefab test/A, poolSize: 2}");
    GenericPool& pools = *GenericPool::Instance();
    const auto first = pools.GetObject<PoolObjectScript>("A");
    // With a pool size of 2, the third request comes round to the first instance, even though
    // nothing was returned.
    EXPECT_NE(pools.GetObject<PoolObjectScript>("A"), first);
    EXPECT_EQ(pools.GetObject<PoolObjectScript>("A"), first);
    // Asking for a script type that the prefab lacks gives an empty result.
    EXPECT_FALSE(pools.GetObject<PoolObjectUIScript>("A"));
    EXPECT_FALSE(first->Object().IsActive());

    first->Activate(&Build("scale: 10"), Vec2(1, 2));
    EXPECT_TRUE(first->Object().IsActive());
    // The position is taken in the parent's space, so (1, 2) below a scale of 10 is (10, 20) in
    // the world, while the local scale keeps the prefab's 2.
    EXPECT_EQ(first->Object().Position(), Vec3(10, 20, 0));
    EXPECT_EQ(first->Object().LocalScale(), Vec3(2));
    // Returning puts the object back below the pool's holder with its scale intact.
    first->reset();
    EXPECT_EQ(first->Object().Parent(), &holder);
    EXPECT_EQ(first->Object().LocalScale(), Vec3(2));

    // A pool size of 2 does not make index 1 valid here; the request yields null and logs an
    // error.
    EXPECT_EQ(pools.GetObject("A", 1), nullptr);
    EXPECT_EQ(TakeErrors(), "Index exceeds poolObjects count\n");
}

TEST_F(PoolsTest, AnObjectThatWasNeverOnStaysOnWhenHandedOut) {
    // The object is built inactive, so Activate is what first switches it on. Nothing the script
    // does at that moment may switch it off again.
    auto& pooled = Build("{active: false, PoolObjectScript: {}}").Require<PoolObjectScript>();
    pooled.Activate(nullptr, Vec3(0));
    EXPECT_TRUE(pooled.Object().IsActive());
}

TEST_F(PoolsTest, TemplatesComeInOrderOrOncePerShuffledPass) {
    Build("GenericPool: {multiple: true, poolName: all, " + templates + "}");
    // The fourth draw wraps round to A.
    EXPECT_EQ(Draw(4, PoolFetchType::QUEUE), "ABCA");
    std::set<std::string> orders;
    for (int pass = 0; pass < 10; ++pass) {
        const std::string order = Draw(3, PoolFetchType::SHUFFLEDQUEUE);
        // Any three consecutive draws counted from the first shuffled one form a full pass,
        // although the plain queue stopped in the middle of its own.
        EXPECT_THAT(order, testing::UnorderedElementsAre('A', 'B', 'C'));
        orders.insert(order);
    }
    // Ten passes in the same order would be possible but extremely unlikely.
    EXPECT_GT(orders.size(), 1u);
}

TEST_F(PoolsTest, ATemplateIsStillFoundByNameAfterItsQueueHasMoved) {
    Build("GenericObjectPool: {multiple: true, poolName: all, " + templates + "}");
    // This draw advances the queue, so a lookup that relied on the original positions would no
    // longer find B.
    GenericObjectPool::Instance()->GetObject("all", PoolFetchType::QUEUE);
    EXPECT_EQ(GenericObjectPool::Instance()->GetObjectByName("all", "B")->Object().Name(), "B");
}

TEST_F(PoolsTest, ObjectsAreFoundByIdThroughTheFirstPool) {
    Build("SingleObjectByIntPool: {poolName: one, objectIds: [1], " + templates + "}");
    Build("SingleObjectByIntPool: {poolName: two, objectIds: [7, 8], " + templates + "}");
    // The name "two" is already taken, so this component creates no objects.
    EXPECT_TRUE(Build("SingleObjectByIntPool: {poolName: two, objectIds: [9], " + templates + "}").Children().empty());

    SingleObjectByIntPool& pools = *SingleObjectByIntPool::Instance();
    // The first component answers for pools declared by others. Ids match templates by position,
    // so 8, the second id, is B.
    EXPECT_EQ(pools.GetObjectById<PoolObjectScript>("two", 8)->Object().Name(), "B");
    // Id 9 was listed only by the refused duplicate, so it stays unknown.
    EXPECT_FALSE(pools.GetObjectById("two", 9));
    EXPECT_EQ(TakeErrors(), "Id (9) not found in pool (two)\n");
}

TEST_F(PoolsTest, ACachedListMakesItemsOnlyWhenNoneIsFree) {
    int made = 0;
    std::vector<int> disabled;
    CachedList<int> list([&] { return ++made; }, {}, [&](int item) { disabled.push_back(item); });
    // The released item is reused by the next request; the factory is called again only when that
    // one is out as well.
    list.Release(list.GetItem());
    EXPECT_EQ(list.GetItem(), 1);
    EXPECT_EQ(list.GetItem(), 2);
    list.Reset();
    // The first 1 comes from the early release, the other two from Reset.
    EXPECT_THAT(disabled, testing::ElementsAre(1, 1, 2));
    // Reset has already taken 2 back, so releasing it again is reported as an error.
    list.Release(2);
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("item not found"));
}

}  // namespace
}  // namespace game
