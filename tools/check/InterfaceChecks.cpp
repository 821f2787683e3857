/*
 * Builds the game's templates to find broken settings, and looks for missing texts and popups
 * without a template. CheckTemplates needs a started game, since it hangs what it builds under the
 * scene root and removes it at the end.
 */
#include "check/ContentCheck.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/templates/TemplateBuilder.hpp"
#include "engine/templates/Templates.hpp"
#include "lobby/popups/PopupsConfig.hpp"

namespace velorun {

namespace {

void CheckKeys(Findings& findings, const Element& element) {
    // The element's own record of where the key stands takes the place of a file name in the
    // finding.
    if (const auto* key = element.Find("key")) findings.RequireText(key->Where, key->Value);
    for (const Element& child : element.Children) CheckKeys(findings, child);
}

/// A frame takes parameters or children, and is checked where it is included.
bool IsFrame(const std::string& key) {
    const std::string text = ReadFile(Assets::Shared().PathOf(key, ".xml"));
    return text.find("<Param") != text.npos || text.find("<Slot") != text.npos;
}

/// Builds each template without starting it, which is enough to read every setting and bind every child.
void CheckTemplates(Findings& findings) {
    Node& world = Inject<SceneManager>()->Root().AddChild();
    Node& interface = world.AddChild();
    interface.Ui();
    for (const std::string& key : Assets::Shared().AllKeys(".xml")) {
        // Styles, tool scenes and frames are not built on their own.
        if (key.starts_with("ui/styles/") || key.starts_with("scenes/tools/") || IsFrame(key)) continue;
        findings.Attempt([&] {
            // It has a name so that it lives until the keys are read. If building fails, the keys
            // of this template are not checked.
            const TemplateBuilder unfinished(key, key.starts_with("ui/") ? interface : world, nullptr);
            // The expanded form includes the frames, so their keys are checked with the parameters
            // filled in.
            CheckKeys(findings, *Inject<Templates>()->Expanded(key));
        });
    }
    world.Destroy();
}

void CheckPopups(Findings& findings) {
    for (const PopupData& row : Assets::Shared().Config<PopupsConfig>("PopupsConfig").Popups) {
        // A Catalog row names its template itself; for other rows the path follows from the name,
        // so a row named Shop needs Popups/Shop.
        const std::string key = row.LoadType == PopupLoadType::Catalog ? row.CatalogReference : "Popups/" + row.Name;
        findings.Require(Assets::Shared().Has(key, ".xml"), "config/PopupsConfig.json", row.Name, "has no template");
    }
}

const ContentCheck EveryTemplate(CheckTemplates);
const ContentCheck Popups(CheckPopups);

}  // namespace

}  // namespace velorun
