/*
 * Builds one card for each configured event and rotates through them for as long as the page
 * exists. All cards lie in one container and differ only in their alpha, so each step is a
 * cross-fade and not a switch of nodes.
 */
#include "core/localization/EnumExtensions.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/time/DateTime.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Picture.hpp"
#include "lobby/home/LobbyScreen.hpp"

namespace velorun {

struct LobbyDailyEventsInfoData {
    // The type is qualified because the member takes the same name, which would otherwise change
    // its meaning inside this struct.
    std::vector<velorun::DayOfWeek> DayOfWeek;
    std::string Info1;
    std::string Info2;
    std::string Sprite;

    void Describe(Archive& archive) {
        archive("DayOfWeek", DayOfWeek);
        archive("Info1", Info1);
        archive("Info2", Info2);
        archive("Sprite", Sprite);
    }
};

struct LobbyDailyEventsConfig {
    std::vector<LobbyDailyEventsInfoData> Infos;

    void Describe(Archive& archive) { archive("Infos", Infos); }
};

class LobbyDailyEventsInfoItem final : public Component {
public:
    void Init(const LobbyDailyEventsInfoData& info) const {
        std::string days;
        // The slash is left out while the text is still empty, so two days give "A/B" and one
        // gives "A".
        for (const DayOfWeek day : info.DayOfWeek) days += (days.empty() ? "" : "/") + GetDescription(day);
        _weekDayText->SetText(days);
        _info1Text->SetText(info.Info1);
        _info2Text->SetText(info.Info2);
        _image->SetSource(info.Sprite);
    }

    /// Fades in or out.
    void SetActive(bool active) const { TweenFade(GetNode(), active ? 1 : 0, FadeSeconds); }

private:
    static constexpr float FadeSeconds = 0.5F;

    Child<Label> _weekDayText{*this, "days"};
    Child<Label> _info1Text{*this, "info1"};
    Child<Label> _info2Text{*this, "info2"};
    Child<Picture> _image{*this, "image"};
};

/// Shows the week's events one after another.
class LobbyDailyEventsScreen final : public LobbyScreen {
    // Counts from one change to the next, fade included: a card stands still for about 2.5 of the
    // 3 seconds.
    static constexpr float SecondsACard = 3;

    void Prepare() override {
        for (const auto& info : Assets::Shared().Config<LobbyDailyEventsConfig>("LobbyDailyEventsConfig").Infos) {
            _items.push_back(&Instantiate<LobbyDailyEventsInfoItem>(*_itemsContainer));
            _items.back()->Init(info);
            // Alpha is set directly so that the first card is there at once, without a fade. The
            // size is 1 only just after the first card is added.
            _items.back()->GetNode().Alpha = _items.size() == 1 ? 1 : 0;
        }
        Interval(*this, SecondsACard, [this] {
            // With three cards the index runs 0, 1, 2, 0. Comparing instead of taking a remainder
            // also keeps it at 0 for an empty list, where a remainder would divide by zero.
            _index = _index + 1 < _items.size() ? _index + 1 : 0;
            for (size_t i = 0; i < _items.size(); ++i) _items[i]->SetActive(i == _index);
        });
    }

    Child<Node> _itemsContainer{*this, "cards"};
    std::vector<LobbyDailyEventsInfoItem*> _items;
    size_t _index = 0;
};

const ComponentType<LobbyDailyEventsInfoItem> LobbyDailyEventsInfoItemType;
const ComponentType<LobbyDailyEventsScreen> LobbyDailyEventsScreenType;

}  // namespace velorun
