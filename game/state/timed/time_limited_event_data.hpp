#pragma once
// The record a level's time-limited-event provider answers with. It carries nothing yet: its presence
// alone tells the level that an event applies.
class TimeLimitedEventData {};
