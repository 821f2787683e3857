/*
 * Checks the order of component hooks and the lifetime of scenes and their services by driving
 * frames and comparing a log of words. Hooks, services and the unload callback append to one
 * shared string, so each test clears it before the steps it measures.
 */
#include "support/EngineTest.hpp"

namespace velorun {

namespace {

using SceneTest = EngineTest;

std::string events;

struct Probe final : Component {
    void Setup() override { events += "setup "; }
    void Prepare() override { events += "prepare "; }
    void OnEnable() override { events += "enable "; }
    void OnDisable() override { events += "disable "; }
    void OnDestroy() override { events += "destroy "; }
    // Destroys the parent before logging its own Id, so "disable " lands ahead of "update " and
    // the node must still be readable after the call.
    void Update() override {
        GetNode().Parent()->Destroy();
        events += GetNode().Id;
    }
};

struct Pong;
struct Ping final : Service {
    void Initialize() override { events += "start "; }
    void Dispose() override { events += "dispose "; }
    Inject<Pong> pong;
};
struct Pong final : Service {
    Inject<Ping> ping;
};

struct PingInstaller final : Installer {
    void InstallBindings(Container& container) override {
        container.Bind<Ping>();
        container.Bind<Pong>();
    }
};
const ComponentType<PingInstaller> PingInstallerType;

TEST_F(SceneTest, HooksComeInOrderAndANodeMayDestroyItsOwnParent) {
    events.clear();
    Node& parent = Root().AddChild();
    parent.SetActive(false);
    const Handle<Probe> probe = parent.AddChild("update ").Add<Probe>();
    Frames(2);
    // Under an inactive parent only Setup runs, however many frames pass.
    EXPECT_EQ(events, "setup ");
    parent.SetActive(true);
    Frames(2);
    EXPECT_EQ(events, "setup enable prepare disable update destroy ");
    EXPECT_FALSE(probe);
}

TEST_F(SceneTest, AHeldSceneWaitsAndThenReplacesTheOthers) {
    StartWith({{"First.xml", "<PingInstaller/>"}, {"Over.xml", "<Node/>"}, {"Next.xml", "<Node/>"}});
    events.clear();
    SceneManager& scenes = Engine::Current().Scenes();
    Owner owner;
    scenes.SceneUnloaded.Subscribe(owner, [](const std::string& name) { events += name + " "; });
    scenes.Load("First", SceneMode::Single);
    scenes.Load("Over", SceneMode::Additive);
    Frames(2);
    const Handle<Scene> next = scenes.Load("Next", SceneMode::Single);
    // Must be set before frames run, or Next could replace the other scenes.
    next->AllowActivation = false;
    Frames(5);
    ASSERT_TRUE(scenes.Find("First") && scenes.Find("Over") && !scenes.Find("Next"));

    Ping& ping = scenes.Find("First")->Services.Resolve<Ping>();
    // Follows the Ping-Pong cycle back to the same instance.
    EXPECT_EQ(&*ping.pong->ping, &ping);
    // Copied because the reference above must not be used once First unloads.
    const Inject<Ping> survivor = ping.pong->ping;

    next->AllowActivation = true;
    Frames();
    EXPECT_TRUE(scenes.Find("Next"));
    // Over unloads before First, and Ping is disposed before First is reported.
    EXPECT_EQ(events, "start Over dispose First ");
    EXPECT_EQ(survivor.TryGet(), nullptr);
}

}  // namespace

}  // namespace velorun
