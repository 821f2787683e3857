#pragma once

#include <array>

#include "core/config/CarId.hpp"
#include "drive/Driver.hpp"
#include "drive/TemporaryFolder.hpp"
#include "engine/render/Window.hpp"

namespace velorun {

inline constexpr std::array Places{"Miami City", "Rainy Forest", "Spring Night", "Umbrel City"};

/// The game on virtual time, with a window of 1280 x 720 that it draws in when told.
class ShownGame {
public:
    /// A new player starts at the consent popup, and a rich one, who owns every car, on the home page.
    enum class Player { New, Rich };

    explicit ShownGame(Player player = Player::Rich);

    Driver& Drive() { return _driver; }
    void Draw();
    void DrawBlank();
    /// From now on, draws one frame in so many by itself.
    void DrawEvery(int frames);

    /// Asks for a career race of four cars.
    static void StartRace(std::string_view place);
    /// Runs a script from the source tree's tools folder, and saves none of its pictures.
    void Play(std::string_view script);
    /// From the end of a race, through its results, to the home page.
    void LeaveRace();

private:
    TemporaryFolder _data;
    Window _window;
    Driver _driver;
};

}  // namespace velorun
