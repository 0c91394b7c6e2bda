// The server program killed at each step and record write of its store of a till's
// upload, a coupon that billed a pre-sale or a DAV: the till got no answer
// and sends the coupon again after the restart. Then the coupon is on the
// server once and its document is tied to it, whatever write the kill came
// at. The program's own back ends, in this process and its forks, on the
// demo company's folder.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "test/support/FachadaRemotaTeste.h"
#include "test/support/InjecaoFalhas.h"
#include "test/support/ProcessoFilho.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/base/VarMoeda.h"
#include "vbnucleo/canal/QHAcessoEncaminhado.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/registros/QHDadosPVDAV.h"
#include "vbnucleo/registros/QHFiltrosCupom.h"
#include "vbnucleo/servidor/ServidorPVDAV.h"
#include "vbservidor/logica/ProgramaServidor.h"
#include "vbservidor/logica/ProgramaServidorDemoTeste.h"
#include "vbservidor/logica/QHAcessoServidorLocal.h"

namespace {

constexpr uint32_t kDia = 20261210;

class FaturamentoMorte : public ProgramaServidorDemoTeste {
protected:
    static constexpr uint32_t kProduto = 1;
    static constexpr uint32_t kImpressora = 1;

    void SetUp() override {
        ProgramaServidorDemoTeste::SetUp();
        if (HasFatalFailure()) return;
        CProgramaServidor::RegistraBackEnds();
    }

    // f inside one call of a till's session of the server program.
    static long NaSessao(const std::function<long(CQHBufferDados&)>& f) {
        CQHAcessoServidorLocal backEnd;
        if (backEnd.Inicializa(CPreparaDemo::kEmpresa, 1, 1) < 0) return -1;
        CQHAcessoEncaminhado::CChamadaAtual atual(&backEnd);
        CQHBufferDados fachada;
        if (fachada.Inicializa(DadosInicializa(CPreparaDemo::kEmpresa, 1, 1), false) < 0) return -1;
        return f(fachada);
    }

    // A document of that kind, taken for billing by a till (situation
    // billed, no coupon yet).
    static uint64_t DocumentoTomado(uint8_t tipo) {
        uint64_t chave = 0;
        NaSessao([&](CQHBufferDados& fachada) {
            chave = GravaDocumentoPendente(tipo);
            T_Lista<CQHDadosPVDAV> tomado;
            EXPECT_GE(fachada.LePonteirosPVDAV(1, &chave, &tomado, CServidorPVDAV::kLeFaturamento),
                      0);
            return 0L;
        });
        return chave;
    }

    static CQHDadosPVDAV Documento(uint64_t chave) {
        CQHDadosPVDAV documento;
        NaSessao([&](CQHBufferDados& fachada) {
            T_Lista<CQHDadosPVDAV> lidos;
            EXPECT_GE(fachada.LePonteirosPVDAV(1, &chave, &lidos, 0), 0);
            if (lidos.GetQuantidade() == 1) documento = lidos.GetRef(0);
            return 0L;
        });
        return documento;
    }

    static CQHDadosCupom Cupom(uint32_t coo, uint8_t origem, uint64_t chave) {
        CQHDadosCupom cupom;
        cupom.SetNumeroCOO(coo);
        cupom.SetNumeroCCF(coo);
        cupom.SetPonteiroEmissorECF(kImpressora);
        cupom.SetPonteiroFilial(1);
        cupom.SetDataMovimentacao(kDia);
        cupom.SetDataEmissao(kDia);
        cupom.SetHoraEmissao(101500);
        cupom.SetTipoOrigem(origem);
        cupom.SetChaveCompostaPVDAV(chave);
        cupom.SetSituacao(CQHDadosCupom::kSituacaoEmitido);
        CQHDadosCupomItem item;
        item.SetNumeroItem(1);
        item.SetPonteiroProdutoServicoChave(kProduto);
        item.SetTipoProdutoServico('P');
        item.SetQuantidade(CyDe(10000));
        item.SetVlrUnitario(CyDe(19900));
        item.SetCodigoAliquota("T1800");
        cupom.AdicionaItem(item);
        return cupom;
    }

    // The till's upload of that one coupon, as the server program stores it.
    static int Envia(const CQHDadosCupom& cupom) {
        return NaSessao([&](CQHBufferDados& fachada) {
                   T_Lista<CQHDadosCupom> lista;
                   lista.Adiciona(cupom);
                   return fachada.GravaListaCupomFiscal(&lista);
               }) == 0
                   ? 0
                   : -1;
    }

    // The upload in a child ended at step k (the store's steps and its
    // record writes); false when it ended before it.
    static bool EnviaMorrendo(const CQHDadosCupom& cupom, size_t k) {
        Filho filho([&](Filho&) {
            InjecaoFalhas::ContaGravacoes(true);
            InjecaoFalhas::Arma(k, InjecaoFalhas::Falha::Morte);
            Envia(cupom);
            return 0;
        });
        return filho.Termina() == InjecaoFalhas::kCodigoMorte;
    }

    // The stored coupons of that COO on the company folder.
    static std::vector<CQHDadosCupom> NoServidor(uint32_t coo) {
        std::vector<CQHDadosCupom> desse;
        NaSessao([&](CQHBufferDados& fachada) {
            const _REG_QH_FILTRO_CUPOMPS filtro{};
            T_Lista<CQHDadosCupom> cupons;
            EXPECT_GE(fachada.BuscaCupomFiscal(filtro, &cupons, 0), 0);
            for (int i = 0; i < cupons.GetQuantidade(); ++i) {
                if (cupons.GetRef(i).GetNumeroCOO() == coo) desse.push_back(cupons.GetRef(i));
            }
            return 0L;
        });
        return desse;
    }
};

TEST_F(FaturamentoMorte, BilledDocumentIsTiedToItsCouponOnceAfterAKillAtEveryWrite) {
    struct Caso {
        const char* nome;
        uint8_t tipo;
        uint8_t origem;
    } const casos[] = {
        {"pre-sale", CQHDadosPVDAV::kTipoPV, CQHDadosCupom::kOrigemPV},
        {"DAV", CQHDadosPVDAV::kTipoDAV, CQHDadosCupom::kOrigemDAV},
    };
    uint32_t coo = 700;
    for (const Caso& caso : casos) {
        constexpr size_t kLimite = 300;
        size_t k = 0;
        for (bool morreu = true; morreu && k < kLimite; ++k) {
            const uint64_t chave = DocumentoTomado(caso.tipo);
            ASSERT_NE(chave, 0u);
            const CQHDadosCupom cupom = Cupom(++coo, caso.origem, chave);
            morreu = EnviaMorrendo(cupom, k);
            // The restart: the till sends the coupon again.
            ASSERT_EQ(Envia(cupom), 0) << caso.nome << ", write " << k;
            const std::vector<CQHDadosCupom> guardados = NoServidor(coo);
            ASSERT_EQ(guardados.size(), 1u) << caso.nome << ", killed at write " << k;
            const CQHDadosPVDAV documento = Documento(chave);
            EXPECT_EQ(documento.GetNumeroCOOCF(), coo) << caso.nome << ", killed at write " << k;
            EXPECT_EQ(documento.GetPonteiroCF(), guardados[0].GetPosicao())
                << caso.nome << ", killed at write " << k;
            EXPECT_EQ(documento.GetDataEmissaoCF(), kDia) << caso.nome << ", killed at write " << k;
            EXPECT_EQ(documento.GetSituacao(), CQHDadosPVDAV::kSituacaoCupomFiscal)
                << caso.nome << ", killed at write " << k;
            if (HasFailure()) return;
        }
        ASSERT_LT(k, kLimite) << caso.nome;
        EXPECT_GT(k, 3u) << caso.nome << ": too few writes to kill at";
    }
}

}  // namespace
