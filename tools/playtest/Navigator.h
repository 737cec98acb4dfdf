#pragma once

#include <functional>
#include <string>

namespace zeko::playtest {

class Session;

/// Finds its way through the menus as a player does: it reads the talks, presses what the guidance points at, takes
/// the free gifts that it is shown and declines every offer.
class Navigator {
public:
    /// `fight` plays a fight to its end, since the guidance may lead into one at any time.
    Navigator(Session& session, std::function<void()> fight) : session_(session), fight_(std::move(fight)) {}

    /// Goes on from wherever the game is until the world map is in front and asks for nothing.
    void returnToWorldMap();
    /// Runs steps that begin on the world map, and returns there. The guidance comes first: when it leads elsewhere the
    /// steps are begun anew, so they must look at the save to see what is left to do.
    void runErrand(const std::function<void()>& steps);

    // The steps of an errand.

    /// Taps a widget and waits until the screen has come to rest.
    void press(const std::string& name);
    /// Deals with the screen or dialog in front, which closes it.
    void leave();
    /// The class of the screen or dialog in front; empty in a fight.
    static std::string getFront();

private:
    /// Answers whether a spotlight was followed on the way.
    bool comeToRest();
    bool followSpotlight();
    void tap(const std::string& name);
    /// Taps the first of the buttons that the layer in front has within reach.
    void pressWayOut();

    Session& session_;
    std::function<void()> fight_;
};

}  // namespace zeko::playtest
