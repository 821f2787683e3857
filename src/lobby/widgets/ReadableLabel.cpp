#include "engine/ui/Label.hpp"

namespace velorun {

namespace {

/// Letters drawn smaller than this many canvas units do not read.
constexpr float SmallestLetters = 22;

}  // namespace

/// Grows its label when the node is drawn so small that the letters would not read: `readable="84"` lets them grow
/// to 84 units of the label's own, and with `readable-or-hide="true"` a label that would need more is hidden instead.
/// A height in units grows with the letters. For the words on a thumbnail of a card or a pack.
class ReadableLabel final : public Component {
    void Read(const Attributes& attributes) override {
        attributes("readable", _largest);
        attributes("readable-or-hide", _hides);
    }

    void Setup() override {
        _label = GetNode().Get<Label>();
        _size = _label->FontSize();
        _height = Ui().GetLength(1);
    }

    void LateUpdate() override {
        const float scale = GetNode().WorldTransform().Scale().y;
        if (scale <= 0 || scale == _scale) return;
        _scale = scale;
        const float readable = std::max(_size, SmallestLetters / scale);
        if (_hides) GetNode().Alpha = readable <= _largest ? 1 : 0;
        const float size = std::min(readable, _largest);
        _label->SetFontSize(size);
        if (_height.mode == Length::Mode::Units) Ui().SetHeight(_height.value * size / _size);
    }

    bool NeedsFrames() const override { return false; }

    Label* _label = nullptr;
    float _largest = 0;
    bool _hides = false;
    float _size = 0;
    Length _height = Length::Mode::Fit;
    float _scale = 1;
};

const ComponentType<ReadableLabel> ReadableLabelType("readable");

}  // namespace velorun
