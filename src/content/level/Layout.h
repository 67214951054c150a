#pragma once

// Where things stand along the track of "Main" (z forward, x across; the corridor is ±6.8).
// The level spawner places floors, iron, saws and spiked balls over z = -20…105; the rest is here.
namespace content::layout {

inline constexpr float TrackHalfWidth = 7;
inline constexpr float TrackEnd = 489; // the spawner's last floor ends here

// The forge zone covers the whole track width from ZoneStart to ZoneEnd; the runner is led to
// ComePos on the centre line, so every swallow happens on the way there.
inline constexpr float ForgeZoneStart = 112;
inline constexpr float ForgeZoneEnd = 178;
inline constexpr float ForgeZ = 175;
inline constexpr float ForgeX = 7.4f;
inline constexpr float ComeZ = 172;

// The 9-unit gap between the second and third floor, bridged over water.
inline constexpr float GapStart = 180;
inline constexpr float GapEnd = 189;

inline constexpr float Row1Z = 206; // two enemies in single file behind a funnel
inline constexpr float SpinZ = 292;
inline constexpr float CrowdStart = 305;
inline constexpr float BossZ = 385;
// Finish segments: 10 × 3 units from BossZ + FinishOffset.
inline constexpr float FinishOffset = 8;
inline constexpr float FinishSegment = 3;
inline constexpr int FinishSegments = 10;

} // namespace content::layout
