/*
 * Maps challenges and their tiers to named archive fields, and reports entries that the rest of
 * the code could not work with.
 */
#include "modes/challenges/ChallengeConfig.hpp"

#include "engine/data/Archive.hpp"

namespace velorun {

void ChallengeGoal::Describe(Archive& archive) {
    archive.Count("Tokens", Tokens);
    archive.Count("Target", Target);
    // The progress bar divides by the target, and a counter at 0 would already have reached it.
    if (Target == 0) archive.Fail("a tier needs a \"Target\"");
}

void ChallengeConfig::Describe(Archive& archive) {
    archive.Required("Type", Type);
    archive("Title", Title);
    archive.Required("TitleKey", TitleKey);
    archive("ProgressAdditionalText", ProgressAdditionalText);
    archive.Required("ProgressAdditionalTextKey", ProgressAdditionalTextKey);
    archive("IconReference", IconReference);
    archive("Goals", Goals);
    // Without tiers there is no current goal, so the challenge would count as completed from the
    // start.
    if (Goals.empty()) archive.Fail("a challenge needs a tier");
}

}  // namespace velorun
