/*
 * Checks how JSON records, asset keys and XML templates are read, and that a mistake in them is
 * reported with its place. A test that needs content hands StartWith a small set of made-up files,
 * then asks the shared assets or Instantiate for them by key. Templates are built into nodes below
 * Root, where the tests look up what came out.
 */
#include <fmt/format.h>

#include "engine/assets/Assets.hpp"
#include "engine/templates/Templates.hpp"
#include "engine/ui/Label.hpp"
#include "support/EngineTest.hpp"

namespace velorun {

namespace {

using ContentTest = EngineTest;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Fruit { Apple, Pear };

struct Basket {
    // One list of fields serves both reading and writing, and its order is the order of the keys
    // in the text written.
    void Describe(Archive& archive) {
        archive("Weight", Weight);
        archive("Counts", Counts);
        archive("Fruits", Fruits);
        archive("Note", Note);
    }

    float Weight = 0.1F;
    std::map<Fruit, int> Counts;
    std::vector<Fruit> Fruits;
    std::optional<std::string> Note;
};

TEST_F(ContentTest, RecordsKeepTheirShapeAndTheirDefaults) {
    const std::string text = R"({"Weight":0.1,"Counts":{"Pear":2},"Fruits":[1,0],"Note":null})";
    // A fruit is read by name or by number; as a key it is written by name, in a list by number.
    // The unknown key New is passed over here, whereas Config refuses one.
    EXPECT_EQ(ToJson(FromJson<Basket>(R"({"Counts":{"Pear":2},"Fruits":["Pear",0],"New":1})", "test")), text);
}

TEST_F(ContentTest, ABadConfigurationNamesItsFileAndKey) {
    const std::pair<const char*, const char*> cases[]{
        {R"({"Fruits":[0,7]})", "a/b.json: Fruits[1]: 7 is no Fruit"},
        {R"({"Counts":{"Pear":3000000000}})", "a/b.json: Counts.Pear: out of range"},
        {R"({"Weight":"heavy"})", "a/b.json: Weight: expected a number"},
        {R"({"Wieght":1})", "a/b.json: unknown key \"Wieght\""},
        {"{\n\"Weight\":", "a/b.json: parse error at line 2"},
    };
    for (const auto& [text, message] : cases) {
        StartWith({{"a/b.json", text}});
        // The second attempt must fail as the first did, so a broken file may not be kept as if it
        // had loaded.
        for (int attempt = 0; attempt < 2; ++attempt) {
            EXPECT_THAT([] { Assets::Shared().Config<Basket>("b"); }, ThrowsMessage<ContentError>(HasSubstr(message)));
        }
    }
}

TEST_F(ContentTest, KeysStayInsideTheCatalogueAndLabelsAreInNaturalOrder) {
    StartWith({{"x/levels/L 10.json", "{}"}, {"x/levels/L 2.json", "{}"}, {"y/L 2.json", "{}"}});
    const Assets& assets = Assets::Shared();
    EXPECT_THAT(assets.KeysOf("levels"), ElementsAre("x/levels/L 2", "x/levels/L 10"));
    EXPECT_TRUE(assets.Has("levels/L 2", ".json"));
    // The first key is a true ending of a path but starts in the middle of a folder's name.
    for (const char* key : {"vels/L 2", "x/../y/L 2", "/etc/passwd", ""}) EXPECT_FALSE(assets.Has(key, ".json")) << key;
    EXPECT_THAT([&] { assets.PathOf("L 2", ".json"); }, ThrowsMessage<ContentError>(HasSubstr("fits both")));
}

struct Titled final : Component {
    Child<Label> title{*this, "title"};
};
// Making this is what lets the templates below name Titled.
const ComponentType<Titled> TitledType;

TEST_F(ContentTest, IncludesTakeParametersStylesAndChildren) {
    StartWith({
        {"ui/styles/a.xml",
         R"(<Styles><Color name="red" value="#f00"/><Style name="loud" word="hey" size="50 20"/></Styles>)"},
        {"ui/Frame.xml",
         R"(<Panel size="10"><Param name="word"/><Label id="title" if="$word" text="$word"/><Node id="in"><Slot/></Node></Panel>)"},
        {"ui/Page.xml",
         R"(<Canvas component="Titled"><Frame style="loud"><Node><Label id="title" color="red/0.5"/></Node></Frame><Frame/></Canvas>)"},
    });
    auto& page = Instantiate<Titled>("Page", Root());
    // The style's 50 by 20 wins over the 10 that Frame sets itself. The second Frame gets no word,
    // so its condition fails and it has no title at all.
    Node& frame = page.GetNode().ChildAt(0);
    EXPECT_EQ(frame.Ui().Size(), (Vec2{50, 20}));
    EXPECT_EQ(frame.Find("title")->Get<Label>()->Text(), "hey");
    EXPECT_EQ(&page.title->GetNode(), frame.Find("in/title")) << "the page's own child comes first";
    EXPECT_EQ(page.title->GetColor(), (Color{1, 0, 0, 0.5F}));
    EXPECT_EQ(page.GetNode().ChildAt(1).Find("title"), nullptr);
}

TEST_F(ContentTest, ABadTemplateNamesItsLineAndLeavesNothingBehind) {
    const std::pair<const char*, const char*> cases[]{
        {"<Canvas>\n<Titled/></Canvas>", "ui/Test.xml:2: needs a Label with id \"title\""},
        {"<Canvas>\n\n<Label colour='#fff'/></Canvas>", "ui/Test.xml:3: Label has no setting \"colour\""},
        {"<Panel size='wide'/>", "ui/Test.xml:1: size=\"wide\": expected a number"},
        {"<Picture src='nowhere'/>", "ui/Test.xml:1: src=\"nowhere\""},
        {"<Lable/>", "ui/Test.xml:1: there is no component or template Lable"},
        {"<Canvas>\n<Panel></Canvas>", "ui/Test.xml:2: Start-end tags mismatch"},
    };
    for (const auto& [xml, message] : cases) {
        EXPECT_THAT([&] { Build(xml); }, ThrowsMessage<ContentError>(HasSubstr(message)));
        // Nodes made before the mistake was met must be taken back.
        EXPECT_EQ(Root().ChildCount(), 0U);
    }
}

TEST_F(ContentTest, ExpansionsAreLetGoOfOnceManyOtherTemplatesHaveBeenUsed) {
    // Two more than are kept, so the first two templates are pushed out by the rest: T0, watched
    // but not held, goes, while T1 lives on through held.
    constexpr size_t Count = Templates::KeptExpansions + 2;
    Files files;
    for (size_t i = 0; i < Count; ++i) files.emplace_back(fmt::format("ui/T{}.xml", i), "<Panel size='10'/>");
    StartWith(files);
    Templates& templates = *Inject<Templates>();
    const std::weak_ptr<const Element> first = templates.Expanded("T0");
    const std::shared_ptr<const Element> held = templates.Expanded("T1");
    for (size_t i = 2; i < Count; ++i) templates.Expanded(fmt::format("T{}", i));

    EXPECT_TRUE(first.expired());
    EXPECT_EQ(held->Name, "Panel") << "one still in use stays whole";
    EXPECT_EQ(templates.Expanded("T0")->Name, "Panel");
    EXPECT_EQ(Instantiate("T1", Root()).Ui().Size(), (Vec2{10, 10}));
}

}  // namespace

}  // namespace velorun
