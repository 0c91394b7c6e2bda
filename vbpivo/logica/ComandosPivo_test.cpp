#include "vbpivo/logica/ComandosPivo.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using P = CQHDadosUsuarioPermissao;

// Grants exactly the flag the getter reads (the record is one byte a flag).
void Concede(CQHDadosUsuarioPermissao& permissao, PermissaoPivo getter) {
    for (std::size_t i = 4; i < sizeof(_REG_QH_USUARIO_PERMISSAOPS); ++i) {
        CQHDadosUsuarioPermissao uma;
        reinterpret_cast<uint8_t*>(&uma.GetDados())[i] = 1;
        if ((uma.*getter)() != 0) reinterpret_cast<uint8_t*>(&permissao.GetDados())[i] = 1;
    }
}

struct CasoHabilita {
    uint16_t id;
    PermissaoPivo concedida;  // the one permission granted, or none
    bool empresaAberta;
    bool linhaComando;
    bool habilitado;
};

TEST(ComandosPivo, HabilitaPorPermissaoEmpresaELinhaDeComando) {
    const CasoHabilita casos[] = {
        // One getter: granted with a company, never without one.
        {32853, &P::GetPermissao_ManterPropriedadesGeral, true, false, true},
        {32853, &P::GetPermissao_ManterPropriedadesGeral, false, false, false},
        {32853, nullptr, true, false, false},
        {32868, &P::GetPermissao_EmitirCupomFiscal, true, true, true},
        {32868, &P::GetPermissao_EmitirRelatorioLogCOO, true, false, false},
        {32929, &P::GetPermissao_ArqEletronicoSpedFiscal1600, true, false, true},
        {32929, &P::GetPermissao_ArqEletronicoSpedFiscal, true, false, false},
        // Either of two: consultation alone enables, so does maintenance alone.
        {32857, &P::GetPermissao_ConsultarPreVenda, true, false, true},
        {32857, &P::GetPermissao_ManterPreVenda, true, false, true},
        {32857, &P::GetPermissao_ManterPreVenda, false, false, false},
        {32885, &P::GetPermissao_ConsultarPermissaoUsuario, true, false, true},
        {32925, &P::GetPermissao_ManterExportacaoCupons, true, false, true},
        {32924, &P::GetPermissao_ConsultarExportacaoCupons, true, false, false},
        // Company commands: open unless the company came on the command line.
        {32771, nullptr, false, false, true},
        {32771, nullptr, true, false, true},
        {32771, nullptr, true, true, false},
        {32772, nullptr, true, false, true},
        {32772, nullptr, false, false, false},
        {32772, nullptr, true, true, false},
        {32801, nullptr, false, true, true},  // in the range, not the two: an open company
        // Always: the Menu Fiscal (it warns by itself with no company), help, exit.
        {32861, nullptr, false, false, true},
        {32921, nullptr, false, false, true},
        {57665, nullptr, false, false, true},
        {59393, nullptr, false, false, true},
        {57664, nullptr, false, false, true},
    };
    for (const CasoHabilita& c : casos) {
        CQHDadosUsuarioPermissao permissao;
        if (c.concedida != nullptr) Concede(permissao, c.concedida);
        EXPECT_EQ(ComandoPivoHabilitado(c.id, permissao, c.empresaAberta, c.linhaComando),
                  c.habilitado)
            << c.id << " aberta " << c.empresaAberta << " linha " << c.linhaComando;
    }
}

// As the cashier the "Programação ECF" and "Arquivos Eletrônicos" pop-ups
// opened on nothing but greyed commands: a pop-up is enabled only while
// one of its commands is.
TEST(ComandosPivo, SubmenuSoHabilitadoComUmDeSeusComandos) {
    const SubmenuPivo* ecf = nullptr;
    const SubmenuPivo* eletronicos = nullptr;
    for (const SubmenuPivo& s : SubmenusPivo()) {
        EXPECT_EQ(ProcuraSubmenuPivo(s.id), &s);
        EXPECT_EQ(ProcuraComandoPivo(s.id), nullptr) << s.id;
        if (s.submenu == "P&rogramação ECF") ecf = &s;
        if (s.submenu == "&Arquivos Eletrônicos") eletronicos = &s;
    }
    ASSERT_NE(ecf, nullptr);
    ASSERT_NE(eletronicos, nullptr);
    const struct {
        const SubmenuPivo* submenu;
        PermissaoPivo concedida;
        bool empresaAberta;
        bool habilitado;
    } casos[] = {
        {ecf, nullptr, true, false},
        {ecf, &P::GetPermissao_ProgramarECFAliquota, true, true},
        {ecf, &P::GetPermissao_ProgramarECFFormaPagamento, true, true},
        {ecf, &P::GetPermissao_ProgramarECFAliquota, false, false},
        {ecf, &P::GetPermissao_ArqEletronicoSpedFiscal, true, false},
        {eletronicos, nullptr, true, false},
        {eletronicos, &P::GetPermissao_ArqEletronicoSpedFiscal, true, true},
    };
    for (const auto& c : casos) {
        CQHDadosUsuarioPermissao permissao;
        if (c.concedida != nullptr) Concede(permissao, c.concedida);
        EXPECT_EQ(SubmenuPivoHabilitado(*c.submenu, permissao, c.empresaAberta, false),
                  c.habilitado)
            << c.submenu->submenu << " aberta " << c.empresaAberta;
    }
}

TEST(ComandosPivo, SemEmpresaTodoComandoComPermissaoFicaDesabilitado) {
    CQHDadosUsuarioPermissao todas;
    todas.SetTodasPermissoes(1);
    for (const ComandoPivo& c : TabelaComandosPivo()) {
        const bool habilitado = ComandoPivoHabilitado(c.id, todas, false, false);
        if (c.permissao != nullptr) {
            EXPECT_FALSE(habilitado) << c.id;
        } else if (c.id != 32772) {
            EXPECT_TRUE(habilitado) << c.id;
        }
        EXPECT_TRUE(c.permissao == nullptr || ComandoPivoHabilitado(c.id, todas, true, false))
            << c.id;
    }
}

TEST(ComandosPivo, TabelaTemCadaIdUmaVezEAcoesCompletas) {
    std::set<uint16_t> ids;
    for (const ComandoPivo& c : TabelaComandosPivo()) {
        EXPECT_TRUE(ids.insert(c.id).second) << c.id;
        if (c.acao == AcaoPivo::Programa) {
            EXPECT_STRNE(c.programa, "") << c.id;
        }
        if (c.acao == AcaoPivo::Dialogo) {
            EXPECT_NE(c.dialogo, 0u) << c.id;
        }
        if (c.acao == AcaoPivo::Relatorio) {
            EXPECT_GE(c.relatorio, 1) << c.id;
            EXPECT_LE(c.relatorio, 10) << c.id;
            EXPECT_EQ(c.opcao, c.relatorio == 3) << c.id;
        }
    }
    for (uint16_t id : kBarraPivo) {
        if (id != 0) {
            EXPECT_NE(ProcuraComandoPivo(id), nullptr) << id;
        }
    }
    // Program names as the processes carry them.
    EXPECT_STREQ(ProcuraComandoPivo(32868)->programa, "VbCaixa");
    EXPECT_STREQ(ProcuraComandoPivo(32859)->programa, "VbPerifericos");
    EXPECT_STREQ(ProcuraComandoPivo(32925)->programa, "VbEnvioCupons");
    EXPECT_STREQ(ProcuraComandoPivo(32924)->programa, "VbEnvioPerif");
    // The two SPED commands share one dialog; only 1600 sets its flag.
    EXPECT_EQ(ProcuraComandoPivo(32905)->dialogo, ProcuraComandoPivo(32929)->dialogo);
    EXPECT_FALSE(ProcuraComandoPivo(32905)->opcao);
    EXPECT_TRUE(ProcuraComandoPivo(32929)->opcao);
}

// The access letter of a menu text: the one after its '&' (none without).
char Letra(const std::string& texto) {
    const std::size_t e = texto.find('&');
    if (e == std::string::npos || e + 1 >= texto.size()) return '\0';
    return static_cast<char>(std::toupper(static_cast<unsigned char>(texto[e + 1])));
}

// Alt and a letter shared by two entries of one menu only moves between
// them: every entry of a menu (a nested pop-up is one entry of its menu),
// and every menu of the bar, has a letter of its own.
TEST(ComandosPivo, NenhumMenuTemDuasEntradasComAMesmaLetra) {
    std::map<std::string, std::vector<std::string>> entradas;  // by menu path, in order
    auto inclui = [&entradas](const std::string& menu, const std::string& texto) {
        std::vector<std::string>& lista = entradas[menu];
        for (const std::string& t : lista)
            if (t == texto) return;  // a nested pop-up's commands name it once each
        lista.push_back(texto);
    };
    for (const ComandoPivo& c : TabelaComandosPivo()) {
        if (*c.menu == '\0') {
            inclui("", c.item);
            continue;
        }
        inclui("", c.menu);
        if (*c.submenu == '\0') {
            inclui(c.menu, c.item);
        } else {
            inclui(c.menu, c.submenu);
            inclui(std::string(c.menu) + "/" + c.submenu, c.item);
        }
    }
    ASSERT_GT(entradas[""].size(), 1u);
    for (const auto& [menu, textos] : entradas) {
        std::map<char, std::string> donos;
        for (const std::string& texto : textos) {
            const char letra = Letra(texto);
            if (letra == '\0') continue;
            const auto [dono, nova] = donos.emplace(letra, texto);
            EXPECT_TRUE(nova) << "menu '" << menu << "': '" << texto << "' and '" << dono->second
                              << "' share '" << letra << "'";
        }
    }
    // Alt+A F closes the company.
    EXPECT_EQ(Letra(ProcuraComandoPivo(32772)->item), 'F');
}

}  // namespace
