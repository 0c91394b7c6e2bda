#pragma once
// The launcher's command table: every menu and tool-bar command with its
// menu place, prompt, action and the permissions that enable it, and the
// enabling rules themselves, without any window.

#include <cstdint>
#include <string>
#include <vector>

#include "vbnucleo/registros/QHDadosUsuarioPermissao.h"

enum class AcaoPivo {
    Empresa,      // framework AbreEmpresa / FechaEmpresa
    Moldura,      // tool bar, status bar, exit: the frame's own
    Dialogo,      // a screen of the factory, by its dialog id
    Programa,     // a program of the installation folder
    Relatorio,    // the report factory, by kind
    MenuFiscal,   // the Menu Fiscal
    Ajuda,        // the framework's help and About
    Atualizacoes  // the release notes
};

using PermissaoPivo = uint8_t (CQHDadosUsuarioPermissao::*)() const;

struct ComandoPivo {
    uint16_t id;
    const char* menu;     // pop-up of the menu bar ("" for the bar's own item)
    const char* submenu;  // nested pop-up, or ""
    const char* item;
    const char* prompt;  // status-bar prompt, "" for none
    const char* dica;    // tool tip, "" for none
    AcaoPivo acao;
    const char* programa;     // Programa: the bare name
    uint32_t dialogo;         // Dialogo: the factory's id
    int relatorio;            // Relatorio: the kind 1 to 10
    bool opcao;               // the dialog's flag (Sped 1600) or the report's second argument
    PermissaoPivo permissao;  // null: no permission rule
    PermissaoPivo outra;      // either of the two
    bool separadorAntes;      // a separator before it in its menu
};

// Every command in menu order.
const std::vector<ComandoPivo>& TabelaComandosPivo();
// Null when the id is not the launcher's.
const ComandoPivo* ProcuraComandoPivo(uint16_t id);

// Enabled state of a command: a permission rule needs an open company and
// the getter (or one of two); 32771-32800 follow the company rule; the rest
// are always enabled.
bool ComandoPivoHabilitado(uint16_t id, const CQHDadosUsuarioPermissao& permissao,
                           bool empresaAberta, bool empresaLinhaComando);
// The nested pop-ups, in menu order, each with an id of its own (above
// the commands') for its enabled state.
struct SubmenuPivo {
    uint16_t id;
    std::string menu;
    std::string submenu;
};
const std::vector<SubmenuPivo>& SubmenusPivo();
// Null when the id is no nested pop-up's.
const SubmenuPivo* ProcuraSubmenuPivo(uint16_t id);
// A nested pop-up is enabled while one of its commands is: a user without
// any of their rights finds it greyed, not opening on nothing to choose.
bool SubmenuPivoHabilitado(const SubmenuPivo& submenu, const CQHDadosUsuarioPermissao& permissao,
                           bool empresaAberta, bool empresaLinhaComando);

// Tool bar 128, in order (0 a separator).
inline constexpr uint16_t kBarraPivo[] = {32771, 32772, 0,     32885, 0, 32880, 32891,
                                          0,     32857, 32864, 32907, 0, 32868};
