#pragma once

namespace zeko::bench {

/// Counts what is on the screen of a fight, frame by frame, so that no figure comes from a fight that has gone quiet.
class Census {
public:
    void countFrame();

    /// Means over the frames.
    double getFoes() const { return perFrame(foes_); }
    double getBosses() const { return perFrame(bosses_); }
    double getPets() const { return perFrame(pets_); }
    double getSkills() const { return perFrame(skills_); }
    double getDrops() const { return perFrame(drops_); }

private:
    double perFrame(int count) const { return static_cast<double>(count) / frames_; }

    int frames_ = 0;
    int foes_ = 0;
    int bosses_ = 0;
    int pets_ = 0;
    int skills_ = 0;
    int drops_ = 0;
};

}  // namespace zeko::bench
