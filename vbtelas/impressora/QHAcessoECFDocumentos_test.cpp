// Documents of the access object on the software printer: TEF receipt
// groups, management reports by kind, the parametrisation report's bytes,
// the summary map from a Z record, tax rates and net sales.

#include <cstring>

#include "vbnucleo/registros/QHDadosEmissorECFAliquota.h"
#include "vbnucleo/registros/QHDadosMapaResumo.h"
#include "vbtelas/impressora/AcessoECFTeste.h"
#include "vbtelas/impressora/TextoImpressora.h"

namespace {

using Tipo = CQHInformacoesSistema::QHTipoRelatorioGerencial;

// Adds nothing to the base fixture; it gives these tests a suite name of their own.
class CQHAcessoECFDocumentosTest : public AcessoECFTeste {};

TEST_F(CQHAcessoECFDocumentosTest, ComprovanteTEFEmGruposDeUmECinco) {
    ASSERT_NO_FATAL_FAILURE(PreparaVenda());
    CQHDadosCupomTEF tef;
    // The closing semicolon keeps a search for "RECIBO 1;" from matching "RECIBO 10;". Only the
    // single-copy list is filled, so the customer copy has to fall back to it.
    for (int i = 1; i <= 12; ++i) tef.AdicionaViaUnica("RECIBO " + std::to_string(i) + ";");
    // Two blank lines, then the groups 1, 5, 5, 1: the fifth call is the
    // third group, so the tape keeps the first six lines.
    CQHDadosCupom cupom;
    bool aberto = false;
    ASSERT_TRUE(acesso->AbrirCupomFiscal(&cupom, aberto)) << Aviso();
    CQHDadosCupomItem item = Item(1, 1000, 1000);
    ASSERT_TRUE(acesso->VenderItem(&item)) << Aviso();
    cupom.AdicionaItem(item);
    cupom.SetVlrTotalAPagar(CyDe(100000));
    Paga(cupom, {{2, 1000, true}});
    ASSERT_TRUE(acesso->FinalizaVenda(&cupom)) << Aviso();
    CQHDadosCupomFormaPagamento forma = cupom.GetRefPagamento(0).GetRefFormaPagamento(0);
    ASSERT_TRUE(acesso->AbrirComprovanteCredito(&cupom, &forma)) << Aviso();
    ASSERT_TRUE(controle.FalhaNaChamada("UsaComprovanteNaoFiscalVinculadoTEF", 5, 9050));
    // False for the report flag selects the voucher calls and skips the printer checks between
    // copies. Only the customer copy is requested, so no separating blank lines disturb the count
    // of calls.
    EXPECT_FALSE(acesso->EmitirComprovanteTEF(&tef, false, true, false));
    EXPECT_EQ(Aviso(), 9050u);
    const std::string bobina = Bobina();
    for (int i = 1; i <= 6; ++i)
        EXPECT_NE(bobina.find("RECIBO " + std::to_string(i) + ";"), std::string::npos) << i;
    for (int i = 7; i <= 12; ++i)
        EXPECT_EQ(bobina.find("RECIBO " + std::to_string(i) + ";"), std::string::npos) << i;
}

// Prints a one-line report of each kind and expects the last logged operation to be the code
// passed in. The paper check at the end compares log code 30, which is refused, with 26, which is
// let through.
TEST_F(CQHAcessoECFDocumentosTest, RelatorioPorTipoDaListaDaImpressora) {
    ASSERT_NO_FATAL_FAILURE(PreparaVenda());
    REG_VBDRIVER_LISTA_RELATORIO_GERENCIAL lista{};
    ASSERT_TRUE(Driver().VerificaRelatoriosGerenciais(lista));
    std::map<std::string, uint16_t> indices;
    for (uint32_t i = 0; i < lista.Quantidade; ++i) indices[lista.Lista[i].Nome] = lista.Lista[i].Indice;
    // The test owns the array the driver filled. The map has copied names and indices by now, so
    // it can be released before the cases run.
    delete[] lista.Lista;
    struct Caso {
        Tipo tipo;
        const char* nome;
        uint16_t log;
    };
    for (const Caso& c : {Caso{Tipo::RelatorioDAV, "DAV", 28}, Caso{Tipo::RelatorioDAVEmitidos, "DAV EMITIDOS", 30},
                          Caso{Tipo::RelatorioMeiosPagamento, "MEIOS DE PAGTO", 29},
                          Caso{Tipo::RelatorioParametrosConfiguracao, "PARAM. CONFIG.", 27}}) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(acesso->ImprimirRelatorioGerencial({"LINHA UNICA\n"}, c.log, c.tipo)) << Aviso();
        EXPECT_EQ(OperacoesGravadas().back(), c.log);
        // The name has to exist in the printer's list, as the lookup by kind returns 0 for a
        // report that is not there.
        ASSERT_NE(indices.count(c.nome), 0u);
    }
    // Paper near its end refuses a report but not the TEF one.
    ASSERT_TRUE(controle.DefinePapel(ControleSimulador::Papel::PoucoPapel));
    // The refusal comes from the paper check, ahead of any opening call, so no report is open when
    // the TEF one is tried next.
    EXPECT_FALSE(acesso->AbrirRelatorioGerencial(30, Tipo::RelatorioDAVEmitidos));
    EXPECT_EQ(Aviso(), 392u);
    EXPECT_TRUE(acesso->AbrirRelatorioGerencial(26, Tipo::RelatorioTEF)) << Aviso();
}

// Regression: printed reports broke words at column 48.
TEST(CQHAcessoECFBobina, ReportLinesWrapAtTheLastBlankBeforeColumn48) {
    // The short line passes unchanged, and so does the one of exactly 48, whose "\r\n" is not
    // counted. In the long sentence "efetuarei o" ends at column 47, so "pagamento" moves down
    // whole and the original "\r\n" stays at the end. Fifty letters without a blank can only be
    // cut at 48, and no line end is added after the rest.
    const struct {
        std::string texto, esperado;
    } casos[] = {
        {"LINHA UNICA\n", "LINHA UNICA\n"},
        {std::string(48, 'A') + "\r\n", std::string(48, 'A') + "\r\n"},
        {"Reconheco o valor destacado acima e efetuarei o pagamento conforme vencimento "
         "acordado.\r\nFIM\n",
         "Reconheco o valor destacado acima e efetuarei o\r\npagamento conforme vencimento "
         "acordado.\r\nFIM\n"},
        {std::string(50, 'B'), std::string(48, 'B') + "\r\nBB"},
    };
    for (const auto& c : casos) EXPECT_EQ(CQHAcessoECF::AjustaLarguraBobina(c.texto), c.esperado);
}

// Without customer data the function returns true before it looks at the payments. An unchanged
// tape length shows that not even the blank opening line of a report was sent.
TEST_F(CQHAcessoECFDocumentosTest, PromissoriaSemClienteNaoImprime) {
    ASSERT_NO_FATAL_FAILURE(PreparaVenda());
    CQHDadosCupom cupom;
    Paga(cupom, {{2, 1000, true}});
    const size_t antes = Bobina().size();
    EXPECT_TRUE(acesso->EmitirGerencialPromissorias(&cupom));
    EXPECT_EQ(Bobina().size(), antes);
}

// The en dash becomes byte 96 and the euro sign byte 80. "PROMISS\xD3RIA" is not valid UTF-8,
// since D3 must be followed by a continuation byte, and it passes unchanged, so this text survives
// a second conversion. A character with no place in the code page gives one question mark, not one
// for each of its three bytes.
TEST(TextoImpressora, Cp1252) {
    EXPECT_EQ(TextoImpressora::ParaCp1252("Não – ok"), "N\xE3o \x96 ok");
    EXPECT_EQ(TextoImpressora::ParaCp1252("PROMISS\xD3RIA"), "PROMISS\xD3RIA");
    EXPECT_EQ(TextoImpressora::ParaCp1252("\xE2\x82\xAC \xE4\xB8\xAD"), "\x80 ?");
}

// Compares exact bytes, accents in code page 1252 included, so a changed blank line or a moved
// line break fails the test. The blocks are built from the branch record alone, with no printer
// involved.
TEST(CQHAcessoECFParametrizacao, BytesDosBlocos) {
    CQHDadosMestreFilial mestre;
    // The three values cover three outcomes: 1 prints "Sim" in block 2, 2 prints "Não se aplica"
    // in block 3, and 3 leaves an empty line under the DAV heading of block 3.
    mestre.SetConfiguracaoPAF_EmitePV(1);
    mestre.SetConfiguracaoPAF_ImprimirCodBarrasPV(2);
    mestre.SetConfiguracaoPAF_EmiteDAV(3);
    const std::vector<std::string> b = CQHAcessoECF::BlocosParametrizacao(mestre);
    ASSERT_EQ(b.size(), 16u);
    EXPECT_EQ(b[0], "--- Par\xE2metros de configura\xE7\xE3o do PAF-ECF ---\r\n");
    EXPECT_EQ(b[2],
              "\r\nPerfis Atendidos\r\nW, X, Y, Z, ND\r\n\r\nPerfil configurado\r\nND\r\n"
              "Realizar Registro de Pr\xE9-venda:\r\n(REQUISITO IV \x96 Item 2)\r\nSim");
    // The literal is split after \xF3 because a hexadecimal escape takes in every hex digit that
    // follows, and the "d" of "digo" is one. Block 15 needs the same split before "culos".
    EXPECT_EQ(b[3],
              "\r\nPermitir Imprimir C\xF3" "digo de Barras na Pr\xE9-Venda:\r\n"
              "(REQUISITO V - Item 11)\r\nN\xE3o se aplica\r\n\r\n"
              "Possibilidade de impress\xE3o de DAV:\r\n(REQUISITO VI \x96 Item 1)\r\n\r\n\r\n"
              "Equipamento para impress\xE3o de DAV:\r\n(REQUISITO IV \x96 Item 3 e 4)\r\n"
              "Equipamento ECF");
    // The heading is broken too: up to "minimercado e" it has 45 characters, and " mercado" would
    // bring it to 53, beyond the 48 columns.
    EXPECT_EQ(b[7],
              "\r\nTroco cart\xE3o para supermercado, minimercado e\r\nmercado\r\nno estado de SC:\r\n"
              "(Requisito XVI - Item 4 - Al\xEDnea a1)\r\nN\xE3o\r\n\r\n"
              "Tela para consulta de pre\xE7o permite:\r\n(REQUISITO XX \x96 Item 1)\r\n");
    EXPECT_EQ(b[10],
              "\r\nInformar Nota Manual Tela Diversa\r\n(Req. XXVIII - Item 7)\r\nN\xE3o\r\n\r\n"
              "Informar Nota Manual Tela Cupom\r\n(Req. XXVIII - Item 8)\r\nN\xE3o");
    EXPECT_EQ(b[15],
              "\r\nRequisito para Prest. Serv. Cinemas,\r\nespet\xE1" "culos e similares:\r\n"
              "(BLOCO IX)\r\nN\xE3o");
    // The printer breaks a longer line at its column 48 in mid-word: every
    // line is wrapped at a blank before it.
    for (const std::string& bloco : b) {
        // Visits the text between line ends, the last piece included. With no further "\r\n" the
        // end is the block's size, and adding 2 takes p past it and stops the loop. Bytes equal
        // columns here because the text is already in a one-byte code page.
        for (size_t p = 0; p <= bloco.size();) {
            size_t fim = bloco.find("\r\n", p);
            if (fim == std::string::npos) fim = bloco.size();
            EXPECT_LE(fim - p, 48u) << bloco.substr(p, fim - p);
            p = fim + 2;
        }
    }
}

// Call 1 is the opening line and call 2 is block 0, so the refused third call is block 1. The
// printer status then shows the report still open: a failed print does not close it.
TEST_F(CQHAcessoECFDocumentosTest, ParametrizacaoRecusadaFicaAberta) {
    ASSERT_NO_FATAL_FAILURE(PreparaVenda());
    // The opening line is the first call, the blocks follow.
    ASSERT_TRUE(controle.FalhaNaChamada("UsaRelatorioGerencial", 3, 9050));
    EXPECT_FALSE(acesso->ImprimeParametrizacao());
    EXPECT_EQ(Aviso(), 9050u);
    REG_VBDRIVER_STATUS_IMPRESSORA status{};
    ASSERT_TRUE(Driver().VerificaEstadoImpressora(status));
    EXPECT_TRUE(status.RelatorioGerencialAberto);
}

// Summary map lines from a crafted Z record.
REG_VBDRIVER_DADOS_ULTIMA_REDUCAO_Z RegistroZ() {
    REG_VBDRIVER_DADOS_ULTIMA_REDUCAO_Z z;
    // Zeroes the unused slots of the fixed arrays as well, so that only the values set below can
    // reach the totals.
    std::memset(&z, 0, sizeof z);
    // The service tax sits between two ICMS rates, which makes printer position and count per tax
    // differ: the second ICMS rate is at position 3.
    const uint8_t issqn[3] = {0, 1, 0};
    for (int i = 0; i < 3; ++i) {
        // Rates are in ten-thousandths of a percent: 100000 is 10.00% and shows up as the 1000 in
        // "01T1000".
        z.Aliquotas[i].Aliquota = CyDe(100000 * (i + 1));
        z.Aliquotas[i].Valor = CyDe(10000 * (i + 1));
        z.Aliquotas[i].ISSQN = issqn[i];
    }
    z.QuantidadeAliquotas = 3;
    z.NaoFiscais[0].Valor = CyDe(5000);
    std::strcpy(z.NaoFiscais[0].Descricao, "Suprimento");
    z.QuantidadeNaoFiscais = 1;
    // The discount of 123 and the cancellation of 7 add up to the 130 by which net sales fall
    // below zero when gross sales are 0.
    z.DescontoICMS = CyDe(123);
    z.CancelamentoISSQN = CyDe(7);
    return z;
}

// The rate totalisers carry the printer's own position, as its Z prints
// them (ICMS, ISS, ICMS give 01T1000, 02S2000, 03T3000), never a count
// per tax.
TEST(CQHAcessoECFMapaResumo, SequenciaEAPosicaoDaAliquotaNaImpressoraEVendaLiquida) {
    const REG_VBDRIVER_DADOS_ULTIMA_REDUCAO_Z z = RegistroZ();
    CQHDadosMapaResumo mapa;
    ASSERT_TRUE(CQHAcessoECFExposto::AdicionaTotalizadoresMapaResumo(&mapa, z));
    ASSERT_EQ(mapa.GetQuantidadeTotalizadorICMS(), 2);
    ASSERT_EQ(mapa.GetQuantidadeTotalizadorISSQN(), 1);
    EXPECT_EQ(mapa.GetRefTotalizadorICMS(0).GetSequencia(), 1);
    // A count per tax would give 2 here; the expected 3 is the rate's index in the record plus
    // one.
    EXPECT_EQ(mapa.GetRefTotalizadorICMS(1).GetSequencia(), 3);
    EXPECT_EQ(mapa.GetRefTotalizadorICMS(1).GetAliquota().int64, CyDe(300000).int64);
    EXPECT_EQ(mapa.GetRefTotalizadorICMS(1).GetTipo(), 6);
    EXPECT_EQ(mapa.GetRefTotalizadorISSQN(0).GetSequencia(), 2);
    EXPECT_EQ(mapa.GetRefTotalizadorISSQN(0).GetTipo(), 13);
    EXPECT_EQ(mapa.GetRefTotalizadorICMS(0).GetCodigoTotalizador(), "01T1000");
    EXPECT_EQ(mapa.GetRefTotalizadorISSQN(0).GetCodigoTotalizador(), "02S2000");
    EXPECT_EQ(mapa.GetRefTotalizadorICMS(1).GetCodigoTotalizador(), "03T3000");
    ASSERT_EQ(mapa.GetQuantidadeTotalizadorNF(), 1);
    EXPECT_EQ(mapa.GetRefTotalizadorNF(0).GetDescricao(), "Suprimento");
    EXPECT_EQ(mapa.GetRefTotalizadorNF(0).GetTipo(), 2);
    // No Z request in the log: gross sales 0, net sales negative.
    EXPECT_EQ(mapa.GetVendaLiquida().int64, -CyDe(130).int64);

    // A fresh map, so the nine counters come from this call alone and not from the totalisers
    // added above.
    CQHDadosMapaResumo contadores;
    ASSERT_TRUE(CQHAcessoECFExposto::AdicionaContadoresMapaResumo(&contadores, z));
    EXPECT_EQ(contadores.GetQuantidadeContador(), 9);
}

// With no coupon before the closing of the day, both ends of the coupon range must take the number
// of the Z itself.
TEST_F(CQHAcessoECFDocumentosTest, MapaSemCuponsUsaCOODaZ) {
    ASSERT_NO_FATAL_FAILURE(PreparaVenda());
    // Existing control records are removed first, so the one defined next is the only one when the
    // day is closed and the map is loaded.
    dados.RemoveRegistros<CQHDadosControleEmissorECF>();
    DefineControle(1, 20261214);
    ASSERT_TRUE(Driver().FechamentoDoDia());
    CQHDadosMapaResumo mapa;
    ASSERT_TRUE(acesso->CarregarDadosMapaResumo(&mapa)) << Aviso();
    // Guards the two comparisons below, which would also hold if all three numbers were 0.
    EXPECT_NE(mapa.GetCOOReducaoZ(), 0u);
    EXPECT_EQ(mapa.GetCOOCupomInicial(), mapa.GetCOOReducaoZ());
    EXPECT_EQ(mapa.GetCOOCupomFinal(), mapa.GetCOOReducaoZ());
    EXPECT_EQ(mapa.GetVendaBruta().int64, 0);
}

// Reads the five rates of the prepared printer, then switches it off to tell a call that never
// reaches the driver from one that does.
TEST_F(CQHAcessoECFDocumentosTest, AliquotasLidasEProgramadas) {
    ASSERT_NO_FATAL_FAILURE(PreparaVenda());
    T_Lista<CQHDadosEmissorECFAliquota> lista;
    ASSERT_TRUE(acesso->VerificaAliquotas(&lista)) << Aviso();
    ASSERT_EQ(lista.GetQuantidade(), 5);
    EXPECT_EQ(lista.GetRef(0).GetCodigoAliquota(), "T01");
    EXPECT_EQ(lista.GetRef(4).GetTipoAliquota(), 1);
    EXPECT_EQ(lista.GetRef(0).GetAliquota().int64, CyDe(180000).int64);

    // Empty list: no driver call at all (a printer off would fail it).
    ASSERT_TRUE(controle.Desliga());
    T_Lista<CQHDadosEmissorECFAliquota> vazia;
    EXPECT_TRUE(acesso->ProgramaAliquotas(&vazia));
    // Net sales of a printer off: no made-up figure.
    CY liquida{};
    // Here the driver is needed, so the same switched-off printer gives false and warning 9001.
    EXPECT_FALSE(acesso->GetVendaLiquida(liquida));
    EXPECT_EQ(Aviso(), 9001u);
}

}  // namespace

namespace {

// Programs a code of eight characters and reads it back from the printer. Only the first five are
// compared, so the test does not fix what follows them.
TEST_F(CQHAcessoECFDocumentosTest, ProgramaAliquotaComCodigoCortado) {
    ASSERT_TRUE(acesso->InicializaAcesso(false, false)) << Aviso();
    T_Lista<CQHDadosEmissorECFAliquota> lista;
    CQHDadosEmissorECFAliquota a;
    a.SetAliquota(CyDe(40000));
    a.SetCodigoAliquota("ABCDEFGH");
    a.SetTipoAliquota(1);
    lista.Adiciona(a);
    ASSERT_TRUE(acesso->ProgramaAliquotas(&lista)) << Aviso();
    T_Lista<CQHDadosEmissorECFAliquota> lidas;
    ASSERT_TRUE(acesso->VerificaAliquotas(&lidas)) << Aviso();
    // The new rate joins the five already there and is read back last, at index 5.
    ASSERT_EQ(lidas.GetQuantidade(), 6);
    EXPECT_EQ(lidas.GetRef(5).GetCodigoAliquota().substr(0, 5), "ABCDE");
    EXPECT_EQ(lidas.GetRef(5).GetTipoAliquota(), 1);
}

}  // namespace
