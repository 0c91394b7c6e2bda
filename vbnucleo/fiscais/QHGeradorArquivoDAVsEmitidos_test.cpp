/*
 * Runs the issued-DAVs generator end to end: records go in, and the written file is read back and
 * compared at fixed positions. The fixture stores the establishment, unit, product and client in
 * the test data, its helpers gather DAVs in davs_, and Gera runs a generator over them. That
 * generator stays in gerador_ after the run, so a test can still ask it for the path and the
 * error. DAVs must be added before Gera is called.
 */
#include "vbnucleo/fiscais/QHGeradorArquivoDAVsEmitidos.h"

#include <gtest/gtest.h>

#include <memory>

#include "test/support/AcessoTeste.h"
#include "vbnucleo/base/VarMoeda.h"
#include "vbnucleo/fiscais/LinhaRegistroPAF.h"
#include "vbnucleo/fiscais/PastaFiscalTeste.h"
#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbnucleo/registros/QHDadosPVDAV.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"
#include "vbnucleo/registros/QHDadosUnidadeMedida.h"

namespace {

using G = CQHGeradorArquivoDAVsEmitidos;

// CY counts in ten-thousandths: V(15000) is 1.5 and V(180000) is 18.
CY V(int64_t decimilesimos) { return CyDe(decimilesimos); }

class DAVsEmitidos : public PastaFiscalTeste {
protected:
    // Documents are stored with punctuation, so the expected lines show where it is dropped.
    // Client 5 is stored and client 9 is not; the unreadable-client test relies on that gap.
    void SetUp() override {
        PastaFiscalTeste::SetUp();
        CQHDadosFilial filial;
        filial.SetPonteiroFilial(1);
        filial.SetCnpjCpf("12.345.678/0001-90");
        filial.SetInscricaoEstadual("111.222.333");
        filial.SetInscricaoMunicipal("98.765");
        filial.SetRazaoSocial("Loja Demo");
        dados_->DefineRegistro(1u, filial);
        ecf_.SetPonteiroECF(1);
        ecf_.SetPonteiroFilial(1);
        ecf_.SetNumeroSerial("ECF-A-0001");
        ecf_.SetTipo("ECF-IF");
        ecf_.SetMarca("MARCA");
        ecf_.SetModelo("MODELO");
        ecf_.SetMFAdicional('A');
        ecf_.SetNroCaixa(3);
        CQHDadosUnidadeMedida un;
        un.SetCodigo("KG");
        // Three decimals for the quantity here and two for the price below give the "32" that
        // closes a D3 line.
        un.SetCasasDecimais(3);
        dados_->DefineRegistro(1u, un);
        CQHDadosProdutoServico produto;
        produto.SetCodigoProdutoServicoVelmo("P001");
        produto.SetNomeProdutoServico("Arroz");
        produto.SetPonteiroUnidadeMedida(1);
        produto.SetCasasDecimaisValorUnitario(2);
        dados_->DefineRegistro(1u, produto);
        CQHDadosCliente cliente;
        cliente.SetNome("Fulano");
        cliente.SetCnpjCpf("123.456.789-01");
        dados_->DefineRegistro(5u, cliente);
    }

    CQHDadosPVDAVItem Item(char situacao, CY aliquota, uint8_t situacaoItem = 1) {
        CQHDadosPVDAVItem item;
        item.SetPonteiroProdutoServicoChave(1);
        item.SetDataInclusao(20261210);
        item.SetQuantidade(V(15000));
        item.SetVlrUnitario(V(20000));
        item.SetVlrTotalItem(V(30000));
        item.SetSituacaoTributaria(static_cast<uint8_t>(situacao));
        item.SetAliquota(aliquota);
        item.SetSituacaoItem(situacaoItem);
        return item;
    }
    void DAV(int64_t numero, uint32_t cliente, std::vector<CQHDadosPVDAVItem> itens) {
        CQHDadosPVDAV dav;
        dav.SetNumeroSequencial(numero);
        dav.SetPonteiroCliente(cliente);
        dav.SetDataGravacao(20261210);
        dav.SetTitulo("ORCAMENTO");
        // -12.3456 must come out as 00001234: the sign is dropped and what lies past the cents is
        // cut, not rounded.
        dav.SetVlrTotalAPagar(V(-123456));
        dav.SetNumeroCOOCNF(12);
        for (const auto& i : itens) dav.AdicionaItem(i);
        davs_.Adiciona(dav);
    }
    // Takes a new generator per run, since one object serves one file. The dates are fixed, so two
    // runs within a test share one path.
    bool Gera() {
        gerador_ = std::make_unique<G>();
        EXPECT_EQ(gerador_->Inicializa("DEMO", 1, 1), 0);
        return gerador_->GerarArquivo(ecf_, davs_, 20261201, 20261214);
    }
    std::vector<std::string> LinhasArquivo() { return Linhas(LeTudo(gerador_->GetNomeArquivo())); }
    uint32_t Erro() { return gerador_->GetConexoes()->GetUltimoErro()->GetCodigoErro(); }

    CInstalaAcessoTeste instala_;
    std::shared_ptr<CDadosAcessoTeste> dados_ = instala_.PtrDados();
    CQHDadosEmissorECF ecf_;
    T_Lista<CQHDadosPVDAV> davs_;
    std::unique_ptr<G> gerador_;
};

// With no DAV, the two six-digit counts that close D9 are both zero.
TEST_F(DAVsEmitidos, AnEmptyListGivesD1D9AndTheSignature) {
    ASSERT_TRUE(Gera()) << Erro();
    const std::string nome = gerador_->GetNomeArquivo();
    EXPECT_EQ(nome, instalacao_ + "/Arquivos-Eletronicos/DEMO/DAV_Emitidos_20261201_20261214.txt");
    EXPECT_TRUE(AssinaturaConfere(nome));
    const auto l = LinhasArquivo();
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0], "D112345678000190111222333     98765         Loja Demo" + std::string(41, ' '));
    // The state registration as stored in D9.
    EXPECT_EQ(l[1], "D912345678000190111.222.333   000000000000");
    EXPECT_EQ(l[2].substr(0, 3), "EAD");
}

// DAV 20 is added first but must come out after DAV 3. The eight lines are D1, two D2, three D3,
// D9 and EAD, so the D2 lines stand together before the first D3.
TEST_F(DAVsEmitidos, LinesComeByDAVNumberThenItemPosition) {
    DAV(20, 5, {Item('T', V(180000)), Item('F', V(180000), 4)});
    DAV(3, 5, {Item('S', V(50000))});
    ASSERT_TRUE(Gera()) << Erro();
    const auto l = LinhasArquivo();
    ASSERT_EQ(l.size(), 8u);
    EXPECT_EQ(l[1].size(), 212u);
    EXPECT_EQ(l[1].substr(90, 13), "0000000000003");
    EXPECT_EQ(l[2].substr(90, 13), "0000000000020");
    // Printer, COO, title, value without its sign, till, client.
    EXPECT_EQ(l[2].substr(16, 68),
              "ECF-A-0001          AECF-IF MARCA               MODELO              ");
    EXPECT_EQ(l[2].substr(84, 6), "000012");
    EXPECT_EQ(l[2].substr(141, 17), "00001234000000003");
    EXPECT_EQ(l[2].substr(158, 54), "Fulano" + std::string(34, ' ') + "00012345678901");
    EXPECT_EQ(l[3].size(), 196u);
    // Thirteen digits of DAV number, eight of date and three of item position, which starts again
    // at 001 in the next DAV.
    EXPECT_EQ(l[3].substr(2, 24), "000000000000320261210001");
    EXPECT_EQ(l[4].substr(2, 24), "000000000002020261210001");
    EXPECT_EQ(l[5].substr(2, 24), "000000000002020261210002");
    // Quantity with the unit's decimals, values with the price's.
    EXPECT_EQ(l[4].substr(140, 10), "0001500KG ");
    EXPECT_EQ(l[4].substr(174, 22), "00000000000300T1800N32");
    // The F item was given a rate of 18 but prints 0000; its situation 4 prints as S.
    EXPECT_EQ(l[5].substr(188, 8), "F0000S32");
    EXPECT_EQ(l[6], "D912345678000190111.222.333   000002000003");
}

// The same bit as the registers file's D3: stored (1) and then cancelled (4)
// is 5, and still cancelled.
TEST_F(DAVsEmitidos, CancelledItemIsTheStoredCancelledBit) {
    const struct {
        uint8_t situacao;
        char indicador;
    } casos[] = {{1, 'N'}, {2, 'N'}, {3, 'N'}, {4, 'S'}, {5, 'S'}, {6, 'S'}};
    std::vector<CQHDadosPVDAVItem> itens;
    for (const auto& c : casos) itens.push_back(Item('T', V(180000), c.situacao));
    DAV(1, 5, itens);
    ASSERT_TRUE(Gera()) << Erro();
    const auto l = LinhasArquivo();
    ASSERT_EQ(l.size(), 4 + std::size(casos));  // D1, D2, the D3s, D9, EAD
    // With a single DAV the D3 lines start at index 2. Position 193 is the cancelled indicator,
    // just before the two decimals digits.
    for (size_t i = 0; i < std::size(casos); ++i)
        EXPECT_EQ(l[2 + i][193], casos[i].indicador) << int(casos[i].situacao);
}

// Client reference 0 means no client, not an error: 40 blanks for the name and 14 zeros for the
// document.
TEST_F(DAVsEmitidos, ADAVWithoutClientHasBlanksAndZeros) {
    DAV(1, 0, {});
    ASSERT_TRUE(Gera()) << Erro();
    EXPECT_EQ(LinhasArquivo()[1].substr(158), std::string(40, ' ') + std::string(14, '0'));
}

// Unlike 0, reference 9 names a record that must be read, so the failed read stops the file.
TEST_F(DAVsEmitidos, AnUnreadableClientFailsWithoutFile) {
    DAV(1, 9, {});
    EXPECT_FALSE(Gera());
    EXPECT_FALSE(std::filesystem::exists(gerador_->GetNomeArquivo()));
}

// Fourteen digits against a field of thirteen: the number is refused, not cut to fit.
TEST_F(DAVsEmitidos, ANumberWiderThanItsFieldStopsTheFile) {
    DAV(12345678901234, 5, {});
    EXPECT_FALSE(Gera());
    EXPECT_EQ(Erro(), CLinhaRegistroPAF::kMensagemCampoLargo);
    EXPECT_FALSE(std::filesystem::exists(gerador_->GetNomeArquivo()));
}

// The second run has a DAV with a readable client, so the signature is what fails. Its content
// would differ from the first file, which makes the comparison show that nothing was replaced.
TEST_F(DAVsEmitidos, AFailedSignatureKeepsThePreviousFile) {
    ASSERT_TRUE(Gera()) << Erro();
    const std::string antes = LeTudo(gerador_->GetNomeArquivo());
    DAV(1, 5, {});
    SemChave();
    EXPECT_FALSE(Gera());
    EXPECT_EQ(Erro(), 384u);
    EXPECT_EQ(LeTudo(gerador_->GetNomeArquivo()), antes);
}

}  // namespace
