#pragma once
// The data groups that the local-base update dialog asks for: one group set
// per ticked box, and with any box ticked the groups every download needs.

#include <array>
#include <cstddef>
#include <cstdint>

namespace atualizacao_base_local {

// The eight boxes in dialog order: clients, salespeople, payment forms,
// payment conditions, price tables, products and services, fiscal printers,
// stock.
inline constexpr std::array<uint32_t, 8> kGruposCaixas = {0x4,  0x8,   0x10,  0x20,
                                                          0x80, 0x300, 0x800, 0x400};
// Branch, users and messages.
inline constexpr uint32_t kGruposObrigatorios = 0x43;

// The OR of the ticked boxes' groups, then OR kGruposObrigatorios when not 0.
uint32_t CalculaFlagsAtualizacao(const std::array<bool, 8>& marcadas);

}  // namespace atualizacao_base_local
