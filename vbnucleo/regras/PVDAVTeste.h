/*
 * SetUp opens the rule first and then fills the back end, so tests only add what differs, such as
 * a stock balance or other master settings. Documento and Item build input that is not stored
 * anywhere, and EsperaRecusa checks the answer and the error of a refused step together. The
 * number 1 serves as branch, unit, price and stock balance, told apart by record type.
 */
#pragma once
// Fixture of the pre-sale and DAV rule tests: a DAV rule over the in-memory
// test back end with a branch, a unit, a product (ICMS 18 %), a service (ISS
// 5 %), kits of the branch and of another branch, a sale price and a master
// record; helpers build documents, items and stock balances.

#include <gtest/gtest.h>

#include <vector>

#include "test/support/AcessoTeste.h"
#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbnucleo/registros/QHDadosSaldoEstoque.h"
#include "vbnucleo/registros/QHDadosSaldoLoteEstoque.h"
#include "vbnucleo/registros/QHDadosTabelaPrecoValor.h"
#include "vbnucleo/registros/QHDadosUnidadeMedida.h"
#include "vbnucleo/regras/QHTrataDadosDAV.h"
#include "vbnucleo/regras/QHTrataDadosPV.h"

namespace pvdav_teste {

// Rounds half away from zero to ten-thousandths before the truncating cast: 1.50 gives 15000 and
// -0.05 gives -500.
inline CY V(double valor) {
    CY c{};
    c.int64 = static_cast<int64_t>(valor * 10000.0 + (valor < 0 ? -0.5 : 0.5));
    return c;
}

constexpr uint32_t kFilial = 1;
constexpr uint32_t kProduto = 100;  // ICMS 18 %, unit with 2 decimals
constexpr uint32_t kServico = 200;  // ISS 5 %
constexpr uint32_t kKit = 300;      // 2 x product 100 per kit on branch 1
constexpr uint32_t kKitOutraFilial = 301;
constexpr uint32_t kUnidade = 1;

class CQHTrataDadosPVDAVTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(regra.Inicializa("EMP01", 9, 1), 0);
        CQHDadosFilial filial;
        filial.SetPonteiroFilial(kFilial);
        filial.SetEstado("SP");
        filial.SetPonteiroVelmoMunicipio(55);
        dados.DefineRegistro(kFilial, filial);
        CQHDadosUnidadeMedida unidade;
        unidade.SetCasasDecimais(2);
        dados.DefineRegistro(kUnidade, unidade);
        Produto(kProduto, 'P');
        Produto(kServico, 'S');
        // Produto has already stored this product without its parts. The local copy is completed
        // and stored again under the same number below.
        CQHDadosProdutoServico kit = Produto(kKit, 'P');
        kit.SetEhKitProduto(1);
        CQHDadosProdutoServicoComposicao e;
        e.SetPonteiroFilial(kFilial);
        e.SetPonteiroProdutoServicoChave(kProduto);
        e.SetQuantidade(V(2));
        kit.AdicionaComposicao(e);
        dados.DefineRegistro(kKit, kit);
        e.SetPonteiroFilial(2);
        // Without this the second kit would also keep the entry of branch 1; it must have a
        // composition for branch 2 only.
        kit.RemoveTodosComposicao();
        kit.AdicionaComposicao(e);
        dados.DefineRegistro(kKitOutraFilial, kit);
        CQHDadosTabelaPrecoValor preco;
        preco.SetVlrUnitarioAplicado(V(1.50));
        preco.SetVlrUnitarioIPI(V(0.05));
        dados.DefineRegistro(kFilial, preco);
        // Starts with the negative-balance warning off, price table changes allowed and no product
        // table. A test calls Mestre again for other settings.
        Mestre(0, 1);
    }
    CQHDadosProdutoServico Produto(uint32_t numero, uint8_t tipo) {
        CQHDadosProdutoServico p;
        p.SetPonteiroProdutoServicoChave(numero);
        p.SetTipoProdutoServico(tipo);
        p.SetPonteiroUnidadeMedida(kUnidade);
        // Only 'P' gets an ICMS entry; other types get an ISS entry for municipality 55, the one
        // of the branch.
        if (tipo == 'P') {
            CQHDadosProdutoServicoICMS icms;
            icms.SetAliquotaICMS(V(18));
            icms.SetSituacaoTributaria('T');
            p.AdicionaICMS(icms);
        } else {
            CQHDadosProdutoServicoISS iss;
            iss.SetPonteiroVelmoMunicipio(55);
            iss.SetAliquotaISS(V(5));
            p.AdicionaISS(iss);
        }
        dados.DefineRegistro(numero, p);
        return p;
    }
    void Mestre(uint8_t avisaSaldo, uint8_t permiteTroca, uint32_t tabela = 0) {
        CQHDadosMestre m;
        m.SetPreVendaAvisarSaldoNegativo(avisaSaldo);
        m.SetPermiteTrocaTabPreco(permiteTroca);
        m.SetPonteiroTabPrecoProduto(tabela);
        dados.DefineRegistro(0u, m);
    }
    // Sets the three quantities just as given; none is derived from the others, so a test must
    // pass figures that fit together.
    void Saldo(double atual, double baixada = 0, double preBaixada = 0) {
        CQHDadosSaldoEstoque s;
        s.SetQuantidadeAtual(V(atual));
        s.SetQuantidadeBaixada(V(baixada));
        s.SetQuantidadePreBaixada(V(preBaixada));
        dados.DefineRegistro(1u, s);
    }
    // The document already carries a payment condition, a form, a discount of 1.00 and one blank
    // instalment, so a test can see whether a rule keeps or drops them.
    static CQHDadosPVDAV Documento(uint8_t tipo, uint64_t chave) {
        CQHDadosPVDAV d;
        d.SetTipoPVDAV(tipo);
        d.SetChaveCompostaPVDAV(chave);
        d.SetPonteiroFilial(kFilial);
        d.SetPonteiroTabelaPrecoProduto(5);
        d.SetPonteiroCondicaoPagto(11);
        d.SetPonteiroFormaPagto(2);
        d.SetVlrDescontoCondicaoPgto(V(1));
        d.AdicionaParcela(CQHDadosPVDAVParcela());
        return d;
    }
    static CQHDadosPVDAVItem Item(uint32_t produto, double quantidade, double unitario,
                                  uint8_t tipo = 'P') {
        CQHDadosPVDAVItem i;
        i.SetPonteiroProdutoServicoChave(produto);
        i.SetTipoProdutoServico(tipo);
        i.SetQuantidade(V(quantidade));
        i.SetVlrUnitario(V(unitario));
        i.SetTipoDescontoDigitado(1);
        return i;
    }
    CQHDadosErro* Erro() { return regra.GetConexoes()->GetUltimoErro(); }
    // When the rule call is written in place as resposta, it runs before this body, so the error
    // read here is the one it left. The expected type is 0 unless the caller gives another.
    void EsperaRecusa(bool resposta, uint32_t mensagem, uint16_t campo, uint8_t tipo = 0) {
        EXPECT_FALSE(resposta);
        EXPECT_EQ(Erro()->GetCodigoErro(), mensagem);
        EXPECT_EQ(Erro()->GetCampoErro(), campo);
        EXPECT_EQ(Erro()->GetTipoErro(), tipo);
    }

    // Must stay ahead of dados and regra: dados is bound to it, and members are destroyed in
    // reverse, so the rule goes before the back end.
    CInstalaAcessoTeste instala;
    CDadosAcessoTeste& dados = instala.Dados();
    CQHTrataDadosDAV regra;
};

}  // namespace pvdav_teste
