#pragma once
// The kit's one screen factory: every screen registers a maker under its
// dialog id, and callers open screens through it, so a lower folder can open a
// screen built higher up. A screen not registered is reported, never a crash.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class CQHAcessoECF;
class CQHBufferDados;
class wxWindow;
struct ConsultaTela;

// Dialog ids of screens opened from the kit.
inline constexpr uint32_t IDD_MENU_FISCAL = 12118;

// What the opener hands the screen: its parent, its data and the connection
// to share (borrowed; may be null).
struct ContextoTela {
    wxWindow* pai = nullptr;
    std::string empresa;
    uint32_t usuario = 0;
    int32_t sessao = 0;
    CQHBufferDados* conexoes = nullptr;
    // Lookup dialogs: the list in, the choice out (ConsultaTela.h); else null.
    ConsultaTela* consulta = nullptr;
    // The opener's fiscal printer access, lent (the till's engine); null
    // when the screen makes its own.
    CQHAcessoECF* acessoECF = nullptr;
    // The opener's flag for the screen: the SPED dialog's register-1600 file
    // (SetSped1600), the branch settings' configuration page alone
    // (MostraTabConfiguracao), a report's second argument.
    bool opcao = false;
    // A customer to preset (the till's coupon client); 0 for none.
    uint32_t ponteiroCliente = 0;
};

// Builds the screen, runs it modally and returns what ShowModal returned.
using FabricanteTela = std::function<int(const ContextoTela&)>;

class CFabricaTelas {
public:
    // Replaces any maker of the id; an empty maker removes it.
    static void Registra(uint32_t idDialogo, FabricanteTela fabricante);
    static bool Existe(uint32_t idDialogo);
    // The ids that have a maker, in order.
    static std::vector<uint32_t> Registrados();
    // The screen's result; nothing when no maker is registered.
    static std::optional<int> Abre(uint32_t idDialogo, const ContextoTela& contexto);
    // As Abre, with a plain warning when nothing is registered (then IDCANCEL).
    static int AbreOuAvisa(uint32_t idDialogo, const ContextoTela& contexto);
};
