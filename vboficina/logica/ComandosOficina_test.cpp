/*
 * Checks which commands, rights and form controls the service-order program enables. The command
 * cases build a state with every right granted, so a disabled result comes from the situation
 * bits, the key or quemGerou. The rights test goes from a user's permission record to the reduced
 * set, and the save-button test drives the shared form rules directly with this program's table.
 */
#include "vboficina/logica/ComandosOficina.h"

#include <gtest/gtest.h>

#include "davcomum/logica/HabilitacaoFormPVDAV.h"
#include "davcomum/logica/ProgramaPVDAV.h"

namespace {

constexpr int kRecusar = 32775;
constexpr int kPDF = 32780;
constexpr int kCopiar = 32789;
constexpr int kMenuFiscal = 32790;

// The defaults describe an order generated here with key 7, in an open company and with all five
// rights. A case then changes only what it is about: Estado(1, 99) is a pending order generated
// elsewhere, Estado(1, 0, 0) has no key.
EstadoComandosDAVOS Estado(uint8_t situacao, uint32_t quemGerou = 0, uint64_t chave = 7) {
    EstadoComandosDAVOS e;
    e.comum.empresaAberta = true;
    e.comum.permissoes = {true, true, true, true, true};
    e.comum.chave = chave;
    e.comum.situacao = situacao;
    e.comum.equipamentoEmissorDAV = 1;
    e.quemGerou = quemGerou;
    return e;
}

}  // namespace

// The other tests use the command constants above, so this one ties them to the table; a
// renumbered command shows up here first.
TEST(ComandosOficina, TableOfThisProgram) {
    EXPECT_EQ(kProgramaOficina.tipo, 4);
    EXPECT_EQ(kProgramaOficina.comandos.recusar, kRecusar);
    EXPECT_EQ(kProgramaOficina.comandos.imprimirPDF, kPDF);
    EXPECT_EQ(kProgramaOficina.comandos.copiar, kCopiar);
    EXPECT_EQ(kProgramaOficina.comandos.menuFiscal, kMenuFiscal);
    EXPECT_FALSE(kProgramaOficina.verificaEstoque);
    EXPECT_EQ(kProgramaOficina.mensagemNaoEmite, 434);
}

// Situations are bit sets. For example 1 | 4 is 5, which still allows the PDF but no longer allows
// refusing. Generation elsewhere blocks alter and copy, yet leaves refuse enabled.
TEST(ComandosOficina, OwnGeneratedElsewhereAndSituation) {
    const struct {
        const char* nome;
        int comando;
        EstadoComandosDAVOS estado;
        bool habilitado, marcado;
    } casos[] = {
        {"alter own", kComandoAlterarConsultar, Estado(1), true, true},
        {"alter generated elsewhere", kComandoAlterarConsultar, Estado(1, 99), false, false},
        {"alter without key", kComandoAlterarConsultar, Estado(1, 0, 0), false, false},
        {"include without key", kComandoIncluir, Estado(1, 0, 0), true, true},
        {"copy own", kCopiar, Estado(1), true, false},
        {"copy generated elsewhere", kCopiar, Estado(1, 99), false, false},
        {"refuse generated elsewhere while pending", kRecusar, Estado(1, 99), true, false},
        {"refuse past pending", kRecusar, Estado(1 | 4), false, false},
        {"pdf pending", kPDF, Estado(1), true, false},
        {"pdf of a PDF", kPDF, Estado(1 | 4), true, false},
        {"pdf printed", kPDF, Estado(2), false, false},
        {"pdf billed", kPDF, Estado(8), false, false},
        {"pdf refused", kPDF, Estado(16), false, false},
        {"pdf substituted", kPDF, Estado(32), false, false},
        {"pdf marked MESC", kPDF, Estado(1 | 128), true, false},
        {"fiscal menu", kMenuFiscal, Estado(0, 99, 0), true, false},
    };
    for (const auto& c : casos) {
        const HabilitacaoComando h = HabilitaComandoDAVOS(c.comando, c.estado);
        EXPECT_EQ(h.habilitado, c.habilitado) << c.nome;
        EXPECT_EQ(h.marcado, c.marcado) << c.nome;
    }
}

TEST(ComandosOficina, RightsAreTheServiceOrderOnes) {
    CQHDadosUsuarioPermissao p;
    // RecusarDAV is set here and its DAV-OS counterpart is not, so recusar must still be false at
    // the end.
    p.SetPermissao_ManterDAV(1);
    p.SetPermissao_RecusarDAV(1);
    EXPECT_FALSE(PermissoesDAVOS(p).manter) << "the DAV rights do not count here";
    p.SetPermissao_ConsultarDAVOS(1);
    p.SetPermissao_ManterDAVOS(1);
    p.SetPermissao_ConcederDescontoItemDAVOS(1);
    p.SetPermissao_ImpressaoPDFDAVOS(1);
    const PermissoesPVDAV r = PermissoesDAVOS(p);
    EXPECT_TRUE(r.consultar && r.manter && r.descontoItem && r.pdf);
    EXPECT_FALSE(r.recusar);
    // The discount needs both the flag passed first and the descontoItem right; with the same
    // rights, false alone refuses it.
    EXPECT_TRUE(PodeConcederDesconto(true, r));
    EXPECT_FALSE(PodeConcederDesconto(false, r));
}

// "Gravar" of the form: own, ManterDAVOS, and none of 2, 8, 16, 32, 128.
TEST(ComandosOficina, SaveButtonBySituation) {
    EstadoFormPVDAV e;
    e.empresaAberta = true;
    e.permissoes.manter = true;
    for (const uint8_t s : {0, 1, 4, 1 | 4, 64}) {
        e.situacao = s;
        EXPECT_TRUE(HabilitaControlePVDAV(kProgramaOficina, ControleFormPVDAV::Gravar, e))
            << int(s);
    }
    // One blocking bit is enough: 1 | 32 is refused although 1 alone is accepted.
    for (const uint8_t s : {2, 8, 16, 32, 128, 1 | 32, 1 | 128}) {
        e.situacao = s;
        EXPECT_FALSE(HabilitaControlePVDAV(kProgramaOficina, ControleFormPVDAV::Gravar, e))
            << int(s);
    }
    e.situacao = 1;
    e.quemGerou = 5;
    EXPECT_FALSE(HabilitaControlePVDAV(kProgramaOficina, ControleFormPVDAV::Gravar, e));
    e.quemGerou = 0;
    e.permissoes.manter = false;
    EXPECT_FALSE(HabilitaControlePVDAV(kProgramaOficina, ControleFormPVDAV::Gravar, e));
    // With manter still off, the payment control is enabled once the order has instalments, so it
    // must not be tied to the save right alone.
    e.temParcelas = true;
    EXPECT_TRUE(HabilitaControlePVDAV(kProgramaOficina, ControleFormPVDAV::Pagamento, e));
}
