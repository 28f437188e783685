#pragma once
// GameTime: the game's time scale with pause and resume, applied to the engine's time scale. While
// paused the engine runs at 0 whatever scale is set; Resume applies the last scale set (0 when none has
// been set yet). Per-run state: starts over at every engine reset.
class GameTime {
public:
    static float TimeScale() { return _timeScale; }
    static void set_TimeScale(float scale);
    static bool Paused() { return _paused; }
    static void Pause();
    static void Resume();

private:
    static void InstallReset();
    static inline float _timeScale = 0.0f;
    static inline bool _paused = false;
};
