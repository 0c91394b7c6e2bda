#pragma once
// The till's coupon engine moves a staged download into its local base
// between sales through the synchronisation controller; this installs that
// step in the engine's default steps. Called once at the program's start.

void InstalaAtualizacaoAutomaticaCaixa();
