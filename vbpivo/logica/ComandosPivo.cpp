/*
 * Holds the launcher's menu commands as one table and answers questions about it: which command
 * has an id, which submenus exist and what is enabled. Small builder functions fill one entry
 * each, and Monta lists the entries. The table is built on first use and kept for the life of the
 * program; the submenu list is derived from it in the same way. The enabled state is not stored
 * but worked out on each call from the user's permissions and the company state passed in.
 */
#include "vbpivo/logica/ComandosPivo.h"

#include <algorithm>

namespace {

using P = CQHDadosUsuarioPermissao;
using A = AcaoPivo;

// The base of the other builders. The values are given by position, so a change in the order of
// ComandoPivo's fields must be repeated here. Unused texts are "" and not null, because
// SubmenusPivo reads the first character of submenu without a null check. A command left without a
// permission counts as free of permission checks in ComandoPivoHabilitado.
ComandoPivo Cmd(uint16_t id, const char* menu, const char* item, const char* prompt, A acao,
                PermissaoPivo permissao = nullptr, PermissaoPivo outra = nullptr) {
    return ComandoPivo{id, menu, "", item,  prompt,    "",    acao,
                       "", 0,    0,  false, permissao, outra, false};
}
// Opens a dialog by its number. Two commands may share one dialog and differ in opcao: 32905 and
// 32929 both use 12176, the first with false and the second with true.
ComandoPivo Dlg(uint16_t id, const char* menu, const char* item, const char* prompt,
                uint32_t dialogo, PermissaoPivo permissao, bool opcao = false) {
    ComandoPivo c = Cmd(id, menu, item, prompt, A::Dialogo, permissao);
    c.dialogo = dialogo;
    c.opcao = opcao;
    return c;
}
// Names a program to run. When outra is given, either permission is enough, so a user with the
// right to maintain but not to consult still gets the command.
ComandoPivo Prg(uint16_t id, const char* menu, const char* item, const char* prompt,
                const char* programa, PermissaoPivo permissao, PermissaoPivo outra = nullptr) {
    ComandoPivo c = Cmd(id, menu, item, prompt, A::Programa, permissao, outra);
    c.programa = programa;
    return c;
}
// Report commands share one menu and differ in tipo, which must be unique to tell them apart.
// opcao is set for tipo 3 alone, which is command 32892.
ComandoPivo Rel(uint16_t id, const char* item, const char* prompt, int tipo,
                PermissaoPivo permissao) {
    ComandoPivo c = Cmd(id, "&Relatórios", item, prompt, A::Relatorio, permissao);
    c.relatorio = tipo;
    c.opcao = tipo == 3;
    return c;
}
// Dica, Sep and Sub take the command by value and return the changed copy. Each sets a single
// field, so they can be nested around a builder in any order.
ComandoPivo Dica(ComandoPivo c, const char* dica) {
    c.dica = dica;
    return c;
}
ComandoPivo Sep(ComandoPivo c) {
    c.separadorAntes = true;
    return c;
}
// The command keeps its menu; submenu adds a level below it. SubmenusPivo collects the levels from
// these texts, so they need no list of their own.
ComandoPivo Sub(ComandoPivo c, const char* submenu) {
    c.submenu = submenu;
    return c;
}

std::vector<ComandoPivo> Monta() {
    const char* arq = "&Arquivo";
    const char* exi = "E&xibir";
    const char* cad = "&Cadastros";
    const char* mov = "&Movimentos";
    const char* aju = "Aj&uda";
    // ecf and ele are submenu texts, the others menu texts. Entries of one submenu must carry the
    // same menu and submenu text: a differing letter would make SubmenusPivo create another
    // submenu.
    const char* ecf = "P&rogramação ECF";
    const char* ele = "&Arquivos Eletrônicos";
    // The order of the entries matters beyond this list, because SubmenusPivo numbers submenus as
    // it first meets them. An id must appear once, as ProcuraComandoPivo stops at the first match.
    // Entries made with Cmd here pass no permission; apart from 32771 and 32772, which follow the
    // company state, they stay enabled with no company open, as with 57665 and 32861.
    return {
        Dica(Cmd(32771, arq, "&Abrir Empresa...", "Abrir empresa", A::Empresa), "Abrir Empresa"),
        Dica(Cmd(32772, arq, "&Fechar Empresa", "Fechar empresa", A::Empresa), "Fechar Empresa"),
        Sep(Dlg(32853, arq, "Propriedades &Gerais...", "Configurar propriedades gerais", 12109,
                &P::GetPermissao_ManterPropriedadesGeral)),
        Dlg(32855, arq, "Propriedades F&ilial...", "Configurar propriedades por filial", 12114,
            &P::GetPermissao_ManterPropriedadesFilial),
        Sep(Dica(Cmd(57665, arq, "&Sair", "Sair do aplicativo", A::Moldura), "Sair")),
        Dica(Cmd(32801, exi, "Barra de &Ferramentas", "Exibir ou ocultar barra de ferramentas",
                 A::Moldura),
             "Alternar barra de ferramentas"),
        Dica(Cmd(59393, exi, "Barra de &Status", "Exibir ou ocultar barra de status", A::Moldura),
             "Alternar barra de status"),
        Sep(Dlg(32870, exi, "Saldo do &Estoque...", "Exibir saldo do estoque", 12149,
                &P::GetPermissao_ExibirSaldoEstoque)),
        Dlg(32873, exi, "&Totalizadores...", "Exibir totalizadores", 12152,
            &P::GetPermissao_ExibirTotalizadores),
        Dlg(32903, exi, "&Monitoramento Sincronização...", "Exibir monitoramento de sincronização",
            12173, &P::GetPermissao_ExibirMonitoramentoSincronizacao),
        Prg(32904, exi, "T&roca Operador...", "Exibir registros de troca de operador", "VbOperador",
            &P::GetPermissao_ExibirTrocaOperador),
        Dlg(32851, cad, "&Importar Registros...", "Efetuar importação dos registros", 12103,
            &P::GetPermissao_ImportarCadatros),
        Prg(32859, cad, "&Configurações de Periféricos...", "Configurar impressora fiscal",
            "VbPerifericos", &P::GetPermissao_ConfigurarImpressoraFiscal),
        Sep(Dica(Prg(32885, cad, "&Permissões dos Usuários...", "Cadastrar permissões dos usuários",
                     "VbPermissoes", &P::GetPermissao_ConsultarPermissaoUsuario,
                     &P::GetPermissao_ManterPermissaoUsuario),
                 "Permissões dos Usuários")),
        Sep(Sub(Dlg(32876, cad, "&Formas de Pagamento...",
                    "Cadastrar programação de formas de pagamento", 12154,
                    &P::GetPermissao_ProgramarECFFormaPagamento),
                ecf)),
        Sub(Dlg(32878, cad, "&Alíquotas...", "Cadastrar programação de alíquotas", 12155,
                &P::GetPermissao_ProgramarECFAliquota),
            ecf),
        Sep(Dlg(32919, cad, "C&onfiguração de Atalhos...", "", 12169,
                &P::GetPermissao_ConfigurarAtalhos)),
        Sep(Prg(32924, cad, "&Exportação para Periféricos...", "", "VbEnvioPerif",
                &P::GetPermissao_ConsultarExportacaoProdutos,
                &P::GetPermissao_ManterExportacaoProdutos)),
        Prg(32925, cad, "E&xportação de Cupons...", "", "VbEnvioCupons",
            &P::GetPermissao_ConsultarExportacaoCupons, &P::GetPermissao_ManterExportacaoCupons),
        Dica(Prg(32857, mov, "&Pré-Vendas...", "Efetuar pré-vendas", "VbPreVenda",
                 &P::GetPermissao_ConsultarPreVenda, &P::GetPermissao_ManterPreVenda),
             "Pré-Vendas"),
        Dica(Prg(32864, mov, "&DAV...", "Efetuar DAVs", "VbDocVenda", &P::GetPermissao_ConsultarDAV,
                 &P::GetPermissao_ManterDAV),
             "DAVs"),
        Dica(Prg(32907, mov, "D&AV-OS...", "Efetuar DAV-OS", "VbOficina",
                 &P::GetPermissao_ConsultarDAVOS, &P::GetPermissao_ManterDAVOS),
             "DAV-OS"),
        Sep(Dica(Prg(32868, mov, "Emissão &Cupom Fiscal...", "Efetuar emissão de cupons fiscais",
                     "VbCaixa", &P::GetPermissao_EmitirCupomFiscal),
                 "Cupons Fiscais")),
        Prg(32883, mov, "&Registro de Venda Manual...", "Efetuar registro de venda manual",
            "VbVendaManual", &P::GetPermissao_ConsultarRVM, &P::GetPermissao_ManterRVM),
        Sep(Dica(Prg(32880, mov, "Cupons &Fiscais Emitidos...", "Cupons Fiscais Emitidos",
                     "VbNotas", &P::GetPermissao_ConsultarCupomEmitido),
                 "Cupons Fiscais Emitidos")),
        Dica(Prg(32891, mov, "&Mapa Resumo...", "Mapa Resumo", "VbResumo",
                 &P::GetPermissao_ConsultarMapaResumo, &P::GetPermissao_ManterMapaResumo),
             "Mapa Resumo"),
        Cmd(32861, "", "Menu &Fiscal...", "Exibir menu fiscal", A::MenuFiscal),
        Rel(32892, "Mapa Resumo - &Formulário...", "Relatório de mapas resumo - Formulário", 3,
            &P::GetPermissao_EmitirFormularioMapasResumo),
        Sep(Rel(32872, "&Cupons Fiscais Emitidos...", "Relatório de cupons fiscais emitidos", 1,
                &P::GetPermissao_EmitirRelatorioCuponsEmitidos)),
        Rel(32887, "&Mapa Resumo...", "Relatório de mapas resumo emitidos", 2,
            &P::GetPermissao_EmitirRelatorioMapasResumo),
        Rel(32894, "Contadores de &Ordem de Operação...",
            "Relatório de contadores de ordem de operação", 4,
            &P::GetPermissao_EmitirRelatorioLogCOO),
        Rel(32902, "&Totalizadores de Formas de Pagamento...",
            "Relatório de totalizadores de formas de pagamento", 5,
            &P::GetPermissao_EmitirRelatorioTotalizadoresFormasPagto),
        Rel(32910, "Trocas de O&perador...", "Relatório de trocas de operador", 6,
            &P::GetPermissao_EmitirRelatorioTrocaOperador),
        Rel(32911, "Tota&lizadores de Alíquotas...", "Relatório de totalizadores de alíquotas", 7,
            &P::GetPermissao_EmitirRelatorioTotalizadoresAliquotas),
        Rel(32912, "Total de &Vendas...", "Relatório de total de vendas", 8,
            &P::GetPermissao_EmitirRelatorioTotalVendas),
        Rel(32920, "Transações TEF...", "Relatório de transações TEF", 9,
            &P::GetPermissao_EmitirRelatorioTransacoesTEF),
        Rel(32933, "Pagamentos Efetuados por Cupom...", "", 10,
            &P::GetPermissao_EmitirRelatorioPagamentosPorCupom),
        Sep(Sub(Dlg(32901, "&Relatórios", "Ato &COTEPE/ICMS 35/2005...",
                    "Relatório de arquivo eletrônico Ato COTEPE/ICMS 35/2005", 12171,
                    &P::GetPermissao_ArqEletronicoCotepe3505),
                ele)),
        Sub(Dlg(32905, "&Relatórios", "&Sped Fiscal...",
                "Relatório de arquivo eletrônico Sped Fiscal", 12176,
                &P::GetPermissao_ArqEletronicoSpedFiscal),
            ele),
        Sub(Dlg(32909, "&Relatórios", "S&integra...", "Relatório de arquivo eletrônico Sintegra",
                12193, &P::GetPermissao_ArqEletronicoSintegra),
            ele),
        Sub(Dlg(32929, "&Relatórios", "S&ped 1600...",
                "Relatório de arquivo eletrônico Sped Fiscal 1600", 12176,
                &P::GetPermissao_ArqEletronicoSpedFiscal1600, true),
            ele),
        Sub(Dlg(32930, "&Relatórios", "S&EF II PE...", "Relatório de arquivo eletrônico SEF II PE",
                11168, &P::GetPermissao_ArqEletronicoSEFIIPE),
            ele),
        Dica(Cmd(57670, aju, "&Ajuda do RE RUR", "Exibir tópicos da ajuda", A::Ajuda),
             "Tópicos da Ajuda"),
        Dica(Cmd(57666, aju, "&Conteúdo e Índice", "Exibir conteúdo e índice da ajuda", A::Ajuda),
             "Índice"),
        Sep(Cmd(32921, aju, "Atualizações", "", A::Atualizacoes)),
        Sep(Dica(
            Cmd(57664, aju, "&Sobre ",
                "Exibir informações do aplicativo, número da versão e direitos autorais", A::Ajuda),
            "Sobre")),
    };
}

}  // namespace

// Built on the first call and not changed afterwards, so pointers into it, such as those
// ProcuraComandoPivo returns, stay valid until the program ends. C++ makes the first call safe to
// race between threads.
const std::vector<ComandoPivo>& TabelaComandosPivo() {
    static const std::vector<ComandoPivo> tabela = Monta();
    return tabela;
}

// A linear search, with nullptr for an id that is not in the table. Submenu ids are not found
// here; ProcuraSubmenuPivo looks those up.
const ComandoPivo* ProcuraComandoPivo(uint16_t id) {
    for (const ComandoPivo& c : TabelaComandosPivo())
        if (c.id == id) return &c;
    return nullptr;
}

// Decides in three steps: the company range by state alone, then commands without a permission,
// then the user's rights. The order matters, since 32771 and 32772 have no permission and would
// otherwise count as enabled in every state.
bool ComandoPivoHabilitado(uint16_t id, const CQHDadosUsuarioPermissao& permissao,
                           bool empresaAberta, bool empresaLinhaComando) {
    // This range is settled without the table, so an id in it that has no entry, such as 32780,
    // simply follows empresaAberta. 32801 lies just outside and goes on to the lookup.
    if (id >= 32771 && id <= 32800) {
        // Opening stays possible while a company is open, while closing needs one. With
        // empresaLinhaComando set, both are off.
        if (id == 32771) return !empresaLinhaComando;
        if (id == 32772) return !empresaLinhaComando && empresaAberta;
        return empresaAberta;
    }
    const ComandoPivo* c = ProcuraComandoPivo(id);
    // An id missing from the table is enabled too, so a true result does not prove that the
    // command exists.
    if (c == nullptr || c->permissao == nullptr) return true;
    // With no company open, a command that needs a permission is off whatever the permission
    // object says.
    if (!empresaAberta) return false;
    // The table holds pointers to member functions, called here on the object passed in; any value
    // but zero grants the right. For 32857 either GetPermissao_ConsultarPreVenda or
    // GetPermissao_ManterPreVenda is enough. outra is null for many commands and must be tested
    // before the call.
    return (permissao.*(c->permissao))() != 0 ||
           (c->outra != nullptr && (permissao.*(c->outra))() != 0);
}

// Gathers each distinct pair of menu and submenu from the command table, once, on the first call.
// With the present table that gives two: command 32876 brings in the ECF submenu as 33500, 32878
// adds nothing new, and 32901 brings in the electronic files submenu as 33501.
const std::vector<SubmenuPivo>& SubmenusPivo() {
    static const std::vector<SubmenuPivo> submenus = [] {
        // Ids count up from here by order of appearance, so a new submenu placed earlier in Monta
        // shifts the later ones. The run must stay clear of the command ids, which at present lie
        // below it or from 57664 up.
        constexpr uint16_t kPrimeiroId = 33500;
        std::vector<SubmenuPivo> v;
        for (const ComandoPivo& c : TabelaComandosPivo()) {
            // An empty submenu means the command sits directly in its menu.
            if (*c.submenu == '\0') continue;
            // Both texts are compared, so the same submenu name under two menus would count as two
            // submenus.
            const bool visto = std::any_of(v.begin(), v.end(), [&](const SubmenuPivo& s) {
                return s.menu == c.menu && s.submenu == c.submenu;
            });
            // v.size() is read before the entry is added, so the first id is 33500 + 0. The cast
            // is needed because the sum is a size_t, which braces would not narrow to uint16_t.
            if (!visto)
                v.push_back({static_cast<uint16_t>(kPrimeiroId + v.size()), c.menu, c.submenu});
        }
        return v;
    }();
    return submenus;
}

// The pointer refers to the static list and stays valid. An id outside the list, command ids
// included, gives nullptr.
const SubmenuPivo* ProcuraSubmenuPivo(uint16_t id) {
    for (const SubmenuPivo& s : SubmenusPivo())
        if (s.id == id) return &s;
    return nullptr;
}

// A submenu is enabled as soon as one of its commands is, so it is off when opening it would show
// nothing usable. Each command now in a submenu needs a permission, so with no company open both
// submenus are off. The check goes through ComandoPivoHabilitado, so submenu and commands cannot
// disagree for the same arguments.
bool SubmenuPivoHabilitado(const SubmenuPivo& submenu, const CQHDadosUsuarioPermissao& permissao,
                           bool empresaAberta, bool empresaLinhaComando) {
    for (const ComandoPivo& c : TabelaComandosPivo())
        if (submenu.menu == c.menu && submenu.submenu == c.submenu &&
            ComandoPivoHabilitado(c.id, permissao, empresaAberta, empresaLinhaComando))
            return true;
    // Also reached for a submenu that matches no command in the table.
    return false;
}
