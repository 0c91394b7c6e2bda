/*
 * Checks the document rules with plain records in memory: the enabling and check mark of each menu
 * command, the rights read for each program, the answer of a save, the clearing of a copy and the
 * condition total. The menu test runs a table of states built by Estado and adjusted by Com. The
 * save test needs more: a message file in a temporary folder, the registry entry naming that
 * folder, and a fake presenter that records the boxes shown. The remaining tests fill a record,
 * call the rule once or twice and compare.
 */
#include "davcomum/logica/LogicaDocumentoPVDAV.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "plataforma/Registro.h"
#include "test/support/ApresentadorFalso.h"
#include "test/support/PastaTemporaria.h"
#include "vbnucleo/base/ServidorPerdido.h"
#include "vbnucleo/base/VarMoeda.h"

namespace {

// One row of the menu table: programa, comando and estado are the input of HabilitaComandoPVDAV,
// and the last two fields are the expected answer. The rows are filled by position, so the order
// of the fields matters. nome goes only into the failure text.
struct CasoComando {
    const char* nome;
    const ProgramaPVDAV* programa;
    int comando;
    EstadoComandosPVDAV estado;
    bool habilitado, marcado;
};

// Base state with a company open and the consult right granted. Everything not set here keeps its
// default: no refusal or PDF right, no ticket printer, and an empty equipamentoEmissorDAV, which
// counts as a failed read of the branch.
EstadoComandosPVDAV Estado(bool manter, uint64_t chave, uint8_t situacao) {
    EstadoComandosPVDAV e;
    e.empresaAberta = true;
    e.permissoes.consultar = true;
    e.permissoes.manter = manter;
    e.chave = chave;
    e.situacao = situacao;
    return e;
}

// Takes the state by value and returns the changed copy, so calls can be nested: the inner one
// applies ticket or pdf, the outer one takes a single condition away again. The plain function
// pointer accepts only lambdas without captures.
EstadoComandosPVDAV Com(EstadoComandosPVDAV e, void (*muda)(EstadoComandosPVDAV&)) {
    muda(e);
    return e;
}

// References, not copies: the rows take their addresses and so point at the programs' real tables.
const ProgramaPVDAV& PV = kProgramaPreVenda;
const ProgramaPVDAV& DAV = kProgramaDocVenda;

}  // namespace

TEST(HabilitaComandoPVDAV, PermissoesSituacaoEChave) {
    // Meets every ticket condition at once, so that a row can then break exactly one of them.
    const auto ticket = [](EstadoComandosPVDAV& e) {
        e.usaImpressoraNF = true;
        e.ultimaFilial = 1;
        e.imprimeCodBarras = true;
    };
    // Here 1 allows the PDF. The rows below show that 0 disables it, while an empty value leaves
    // it enabled.
    const auto pdf = [](EstadoComandosPVDAV& e) {
        e.permissoes.pdf = true;
        e.equipamentoEmissorDAV = 1;
    };
    // The situation is a set of bits: 3 is pending and printed (1 | 2), 5 pending with a PDF (1 |
    // 4), 9 pending and billed (1 | 8). A pending bit alone is therefore not enough, since 3
    // blocks the refusal and 9 the ticket, whereas 5 still allows another PDF. Key 0 means a new
    // document and 7 a stored one; the key also decides which of Incluir and Alterar is checked.
    const CasoComando casos[] = {
        {"open company from the command line", &PV, kComandoAbrirEmpresa,
         Com(Estado(true, 0, 1), [](EstadoComandosPVDAV& e) { e.empresaDaLinhaComando = true; }),
         false, false},
        {"open company", &PV, kComandoAbrirEmpresa, Estado(true, 0, 1), true, false},
        {"close with none open", &DAV, kComandoFecharEmpresa,
         Com(Estado(true, 0, 1), [](EstadoComandosPVDAV& e) { e.empresaAberta = false; }), false,
         false},
        {"new document: Incluir checked", &PV, kComandoIncluir, Estado(true, 0, 1), true, true},
        {"stored: Incluir unchecked", &PV, kComandoIncluir, Estado(true, 7, 1), true, false},
        {"consult only: no Incluir", &DAV, kComandoIncluir, Estado(false, 0, 1), false, false},
        {"consult only: no Alterar", &DAV, kComandoAlterarConsultar, Estado(false, 7, 1), false, false},
        {"stored: Alterar checked", &DAV, kComandoAlterarConsultar, Estado(true, 7, 1), true, true},
        {"refuse pending", &DAV, 32775,
         Com(Estado(false, 7, 1), [](EstadoComandosPVDAV& e) { e.permissoes.recusar = true; }),
         true, false},
        {"refuse printed", &DAV, 32775,
         Com(Estado(true, 7, 3), [](EstadoComandosPVDAV& e) { e.permissoes.recusar = true; }),
         false, false},
        {"refuse without the right", &DAV, 32775, Estado(true, 7, 1), false, false},
        {"ticket", &PV, 32778, Com(Estado(true, 7, 1), ticket), true, false},
        {"ticket of a billed pre-sale", &PV, 32778, Com(Estado(true, 7, 9), ticket), false, false},
        {"ticket without key", &PV, 32778, Com(Estado(true, 0, 1), ticket), false, false},
        {"ticket without bar code", &PV, 32778,
         Com(Com(Estado(true, 7, 1), ticket),
             [](EstadoComandosPVDAV& e) { e.imprimeCodBarras = false; }),
         false, false},
        {"PDF", &DAV, 32780, Com(Estado(true, 7, 1), pdf), true, false},
        {"PDF after a PDF", &DAV, 32780, Com(Estado(true, 7, 5), pdf), true, false},
        {"PDF printed", &DAV, 32780, Com(Estado(true, 7, 2), pdf), false, false},
        {"PDF refused", &DAV, 32780, Com(Estado(true, 7, 16), pdf), false, false},
        {"PDF on the fiscal printer", &DAV, 32780,
         Com(Com(Estado(true, 7, 1), pdf),
             [](EstadoComandosPVDAV& e) { e.equipamentoEmissorDAV = 0; }),
         false, false},
        {"PDF, branch unreadable", &DAV, 32780,
         Com(Com(Estado(true, 7, 1), pdf),
             [](EstadoComandosPVDAV& e) { e.equipamentoEmissorDAV.reset(); }),
         true, false},
        {"copy", &DAV, 32788, Estado(false, 7, 16), true, false},
        {"copy without key", &PV, 32781, Estado(true, 0, 1), false, false},
        {"filter", &PV, 32776, Estado(false, 0, 0), true, false},
        {"filter, no company", &DAV, 32777,
         Com(Estado(true, 0, 1), [](EstadoComandosPVDAV& e) { e.empresaAberta = false; }), false,
         false},
    };
    // The checks are EXPECT, so a failing row does not stop the ones after it.
    for (const auto& c : casos) {
        const HabilitacaoComando h = HabilitaComandoPVDAV(*c.programa, c.comando, c.estado);
        EXPECT_EQ(h.habilitado, c.habilitado) << c.nome;
        EXPECT_EQ(h.marcado, c.marcado) << c.nome;
    }
}

// The same user record is read once for each program: DAV rights must not show up as pre-sale
// rights.
TEST(PermissoesPVDAV, CadaProgramaLeAsDoSeuTipo) {
    CQHDadosUsuarioPermissao p;
    p.SetPermissao_ManterDAV(1);
    p.SetPermissao_RecusarDAV(1);
    p.SetPermissao_ImpressaoPDFDAV(1);
    const PermissoesPVDAV dav = PermissoesPVDAV::De(kProgramaDocVenda, p);
    EXPECT_TRUE(dav.manter && dav.recusar && dav.pdf);
    // The right to maintain does not bring the right to consult with it; each one is read on its
    // own.
    EXPECT_FALSE(dav.consultar || dav.descontoItem);
    const PermissoesPVDAV pv = PermissoesPVDAV::De(kProgramaPreVenda, p);
    EXPECT_FALSE(pv.manter || pv.recusar || pv.pdf || pv.consultar);
    // Added to the record that already holds the DAV rights, so the pre-sale program must find its
    // own right among them.
    p.SetPermissao_ConcederDescontoItemPV(1);
    EXPECT_TRUE(PermissoesPVDAV::De(kProgramaPreVenda, p).descontoItem);
}

// The service-order program read the DAV rights: a salesperson with only
// the service-order rights was refused (158) and a DAV clerk let in.
TEST(PermissoesPVDAV, OrdemDeServicoLeAsDeDAVOS) {
    CQHDadosUsuarioPermissao p;
    p.SetPermissao_ManterDAV(1);
    p.SetPermissao_ConsultarDAV(1);
    const PermissoesPVDAV soDAV = PermissoesPVDAV::De(kProgramaOficina, p);
    EXPECT_FALSE(soDAV.manter || soDAV.consultar);
    // A fresh record with service-order rights only. Nothing set for refusal or item discount
    // means both must stay false.
    CQHDadosUsuarioPermissao os;
    os.SetPermissao_ConsultarDAVOS(1);
    os.SetPermissao_ManterDAVOS(1);
    os.SetPermissao_ImpressaoPDFDAVOS(1);
    const PermissoesPVDAV r = PermissoesPVDAV::De(kProgramaOficina, os);
    EXPECT_TRUE(r.consultar && r.manter && r.pdf);
    EXPECT_FALSE(r.recusar || r.descontoItem);
}

// Each row saves over a record whose key is 9 while the written key is 55, so the key left at the
// end tells whether the save counted as done.
TEST(TrataGravacaoPVDAV, ZeroPositivoENegativo) {
    PastaTemporaria pasta;
    // Set before the registry is written, and removed at the end so that later tests in this
    // process do not see the temporary folder.
    setenv("VB_REGISTRY", pasta.Caminho().c_str(), 1);
    // The unnamed stream is closed at the end of the statement, so the text is on disk before any
    // message is looked up. Binary mode keeps the line ending exactly as written.
    std::ofstream(pasta.Arquivo("zvqhmens.txt"), std::ios::binary)
        << "000930 Documento gravado com aviso\r\n";
    ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "Mensagens",
                                     pasta.Caminho()));
    ApresentadorFalso apresentador;
    // 0x00010000 | 930 is 66466, and its low 16 bits give back 930. The cast to int32_t keeps
    // 0x800706BA negative where long has 64 bits; without it the status would be a positive number
    // and be taken as a message.
    const struct {
        long status;
        long resultado;
        uint64_t chave;
        std::vector<int32_t> mensagens;
    } casos[] = {
        {0, 0, 55, {}},
        {0x00010000 | 930, 0, 55, {930}},  // only the low 16 bits are the message
        {-2147467259, -2147467259, 9, {}},
        // A lost server: not saved, no failure, the key kept (the box has
        // its text, no number).
        {static_cast<int32_t>(0x800706BAu), kNaoGravadoServidorPerdido, 9, {0}},
        {kHrSessaoPerdida, kNaoGravadoServidorPerdido, 9, {0}},
    };
    for (const auto& c : casos) {
        // The presenter outlives the rows, so its boxes are emptied for each one.
        apresentador.caixas.clear();
        CQHDadosPVDAV atual;
        atual.SetChaveCompostaPVDAV(9);
        EXPECT_EQ(TrataGravacaoPVDAV(c.status, 55, &atual), c.resultado);
        EXPECT_EQ(atual.GetChaveCompostaPVDAV(), c.chave);
        // A box with text but no number is recorded as 0, so {0} means that one was shown and {}
        // that none was.
        std::vector<int32_t> mostradas;
        for (const auto& caixa : apresentador.caixas) mostradas.push_back(caixa.numero);
        EXPECT_EQ(mostradas, c.mensagens);
    }
    unsetenv("VB_REGISTRY");
}

// Compares whole records: a field that should be cleared and is not fails the test, and so does
// one cleared by mistake, such as the customer or the message.
TEST(LimpaCopiaPVDAV, ACopiaPerdeOQueEraDoDocumentoGravado) {
    CQHDadosPVDAV d;
    d.SetNumeroSequencial(12);
    d.SetChaveCompostaPVDAV(77);
    d.SetChaveAgrupadorPVDAV(3);
    d.SetPonteiroCF(4);
    d.SetPonteiroCNF(5);
    d.SetDataEmissaoCF(20261201);
    d.SetDataEmissaoCNF(20261202);
    d.SetDataGravacao(20261130);
    d.SetHoraGravacao(101010);
    d.SetPonteiroQuemGerou(8);
    d.SetMesAnoQuemGerou(122026);
    d.SetNumeroCOOCF(4521);
    d.SetNumeroCOOCNF(4522);
    d.SetModuloQuemGerou(28);
    // Billed and printed, 10 in all. The copy must end with exactly 1, not with the pending bit
    // added to these (11).
    d.SetSituacao(8 | 2);
    d.SetPonteiroCliente(6);
    d.SetMensagem("entregar");
    LimpaCopiaPVDAV(&d);
    CQHDadosPVDAV esperado;
    esperado.SetSituacao(1);
    esperado.SetPonteiroCliente(6);
    esperado.SetMensagem("entregar");
    EXPECT_TRUE(d == esperado);
}

// Currency values are integers in ten-thousandths: 5.0000 of surcharge less 2.0000 and 4.0000 of
// discounts gives -1.0000, stored as -10000. A negative result is thus a discount.
TEST(DescontoAcrescimoCondicao, AcrescimoMenosDescontos) {
    CQHDadosPVDAV d;
    d.SetVlrAcrescimosCondicaoPagto(CyDe(50000));
    d.SetVlrDescontoCondicaoPgto(CyDe(20000));
    d.SetVlrDescontoEspecial(CyDe(40000));
    EXPECT_EQ(DescontoAcrescimoCondicao(d).int64, -10000);
}
