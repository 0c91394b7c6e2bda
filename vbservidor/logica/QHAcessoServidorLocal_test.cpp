// The operations the server program hosts beyond the local base, called by a
// till's facade through the channel on the demo company: the remote answer is
// the server object's own, on the company folder; an operation it does not
// host reaches the till as a failure.
#include "vbservidor/logica/QHAcessoServidorLocal.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "vbnucleo/acesso/LiberaListas.h"
#include "vbnucleo/canal/CodificacaoCanal.h"
#include "vbnucleo/integracao/ServidorConexaoVelmo.h"
#include "vbnucleo/registros/QHDadosPVDAV.h"
#include "vbnucleo/registros/QHDadosPVDAVRelacaoCupom.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"
#include "vbnucleo/registros/QHFiltrosCadastros.h"
#include "vbnucleo/servidor/ServidorPVDAV.h"
#include "vbservidor/logica/ServidorDemoTeste.h"

namespace {

template <class R>
std::string Bytes(const R& registro) {
    CEscritorCanal w;
    canal::Codifica(w, registro);
    return w.Saida();
}

// A list of the object's answer, as the remote caller's list holds it.
template <class T, class L>
std::string BytesDe(const L& lista) {
    T_Lista<T> convertida;
    if (lista.Lista != nullptr) convertida.CopiarDe(lista.Lista, lista.Quantidade);
    return Bytes(convertida);
}

// One operation called both ways: through the till's facade and on the
// server object; each leaves its outputs as bytes.
struct Linha {
    const char* nome;
    EServidorAcesso servidor;
    std::function<long(CQHAcesso&, std::vector<std::string>&)> remoto;
    std::function<long(std::vector<std::string>&)> objeto;
    bool recusa;  // the object refuses: a negative status is expected
};

class QHAcessoServidorLocal : public ServidorDemoTeste {
protected:
    void SetUp() override {
        ServidorDemoTeste::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_GE(Entra(caixa_, "SUPERVISOR", "SUP123", kEmpresa), 0);
    }

    // An object of type S on the company folder, as the next session reads it.
    template <class S>
    static std::unique_ptr<S> DaPasta() {
        auto s = std::make_unique<S>();
        s->SetBaseLocal(false);
        EXPECT_EQ(s->Inicializa(kEmpresa, kSupervisor, 9), 0);
        return s;
    }

    // The key of a product of the demo company.
    uint32_t Produto() {
        T_Lista<CQHDadosProdutoServico> produtos;
        EXPECT_GE(caixa_.BuscaProdutoServico(_REG_QH_FILTRO_PRODUTO_SERVICOPS{}, &produtos, 0), 0);
        for (int i = 0; i < produtos.GetQuantidade(); ++i) {
            if (produtos.GetRef(i).GetTipoProdutoServico() == 'P')
                return produtos.GetRef(i).GetPonteiroProdutoServicoChave();
        }
        return 0;
    }

    // A pending pre-sale of quantidade (4 decimals) of the product, stored
    // through the channel; its key.
    uint64_t GravaPreVenda(uint32_t produto, int64_t quantidade) {
        CQHDadosPVDAV documento;
        documento.SetTipoPVDAV(CQHDadosPVDAV::kTipoPV);
        documento.SetPonteiroFilial(1);
        documento.SetPonteiroCliente(1);
        documento.SetSituacao(CQHDadosPVDAV::kSituacaoPendente);
        CQHDadosPVDAVItem item;
        CY valor;
        valor.int64 = quantidade;
        item.SetQuantidade(valor);
        item.SetPonteiroProdutoServicoChave(produto);
        item.SetTipoProdutoServico('P');
        documento.AdicionaItem(item);
        uint64_t chave = 0;
        EXPECT_EQ(caixa_.GravaPVDAV(0, &documento, &chave), 0) << caixa_.GetUltimoErro()->GetHr();
        return chave;
    }

    // Runs each line both ways: the same status (the facade's: 0 done, the
    // object's negative status on failure), the same outputs, and on
    // failure the operation's server code.
    void Confere(const std::vector<Linha>& linhas) {
        for (const Linha& linha : linhas) {
            SCOPED_TRACE(linha.nome);
            std::vector<std::string> remoto, objeto;
            const long stRemoto = linha.remoto(caixa_, remoto);
            const long stObjeto = linha.objeto(objeto);
            EXPECT_EQ(stObjeto < 0, linha.recusa) << stObjeto;
            EXPECT_EQ(stRemoto, stObjeto < 0 ? stObjeto : 0);
            if (stObjeto < 0) {
                EXPECT_EQ(caixa_.GetUltimoErro()->GetCodigoServidor(),
                          static_cast<uint32_t>(linha.servidor));
            }
            EXPECT_EQ(remoto, objeto);
        }
    }

    CFachadaTeste caixa_;
};

TEST_F(QHAcessoServidorLocal, PreVendasRemotasRespondemComoOObjetoDaPasta) {
    const uint32_t produto = Produto();
    ASSERT_NE(produto, 0u);
    const uint64_t chave = GravaPreVenda(produto, 20000);
    ASSERT_NE(chave, 0u);
    GravaPreVenda(produto, 15000);
    auto pvdav = DaPasta<CServidorPVDAV>();

    _REG_QH_FILTRO_PVDAVPS pendentes{};
    pendentes.TiposPVDAV = CServidorPVDAV::kSeriePV;
    pendentes.SituacaoExcluida = 0xF8;
    _REG_QH_FILTRO_PVDAVPS nenhum{};
    nenhum.PonteiroCliente = 999;
    const uint16_t tudo = CServidorPVDAV::kLeTudo;
    const auto pv = EServidorAcesso::PVDAV;
    Confere({
        {"BuscaPVDAV", pv,
         [&](CQHAcesso& f, auto& s) {
             T_Lista<CQHDadosPVDAV> lista;
             const long st = f.BuscaPVDAV(pendentes, &lista, tudo);
             s.push_back(Bytes(lista));
             return st;
         },
         [&](auto& s) {
             _REG_QH_LISTA_PVDAVPS lista{};
             const long st = pvdav->BuscaPVDAV(pendentes, &lista, tudo);
             s.push_back(BytesDe<CQHDadosPVDAV>(lista));
             LiberaListaPVDAV(&lista);
             return st;
         },
         false},
        {"BuscaPVDAV finding nothing", pv,
         [&](CQHAcesso& f, auto& s) {
             T_Lista<CQHDadosPVDAV> lista;
             const long st = f.BuscaPVDAV(nenhum, &lista, tudo);
             s.push_back(std::to_string(lista.GetQuantidade()));
             return st;
         },
         [&](auto& s) {
             _REG_QH_LISTA_PVDAVPS lista{};
             const long st = pvdav->BuscaPVDAV(nenhum, &lista, tudo);
             s.push_back(std::to_string(lista.Quantidade));
             LiberaListaPVDAV(&lista);
             return st;
         },
         false},
        {"BuscaQuantidadesPreBaixadas", pv,
         [&](CQHAcesso& f, auto& s) {
             T_Lista<CQHDadosPVDAV_QuantPreBaixada> lista;
             const long st = f.BuscaQuantidadesPreBaixadas(pendentes, &lista);
             s.push_back(Bytes(lista));
             s.push_back(lista.GetQuantidade() > 0
                             ? std::to_string(lista.GetRef(0).GetQuantidade().int64)
                             : "");
             return st;
         },
         [&](auto& s) {
             _REG_QH_LISTA_QUANT_PREBAIXADA_PVPS lista{};
             const long st = pvdav->BuscaQuantidadesPreBaixadas(pendentes, &lista);
             s.push_back(BytesDe<CQHDadosPVDAV_QuantPreBaixada>(lista));
             // Both pre-sales' quantities, reserved against the one folder.
             s.push_back(lista.Quantidade > 0 ? "35000" : "");
             LiberaLista(&lista);
             return st;
         },
         false},
        {"BuscaListaDAVsSubstituidos", pv,
         [&](CQHAcesso& f, auto& s) {
             T_Lista<int64_t> lista;
             const long st = f.BuscaListaDAVsSubstituidos(chave, &lista);
             s.push_back(Bytes(lista));
             return st;
         },
         [&](auto& s) {
             _REG_QH_LISTA_NUMEROS_SEQUENCIAIS lista{};
             const long st = pvdav->BuscaListaDAVsSubstituidos(chave, &lista);
             s.push_back(BytesDe<int64_t>(lista));
             LiberaLista(&lista);
             return st;
         },
         false},
        {"AlteraSituacaoPVDAV of a key that holds nothing", pv,
         [&](CQHAcesso& f, auto&) { return f.AlteraSituacaoPVDAV(chave + 40, 2, 1); },
         [&](auto&) { return pvdav->AlteraSituacao(chave + 40, 2, 1); }, true},
    });
    T_Lista<CQHDadosPVDAV> documentos;
    EXPECT_EQ(caixa_.BuscaPVDAV(pendentes, &documentos, tudo), 0);
    EXPECT_EQ(documentos.GetQuantidade(), 2);
    T_Lista<CQHDadosPVDAV_QuantPreBaixada> reservas;
    EXPECT_EQ(caixa_.BuscaQuantidadesPreBaixadas(pendentes, &reservas), 0);
    ASSERT_EQ(reservas.GetQuantidade(), 1);
    EXPECT_EQ(reservas.GetRef(0).GetPonteiroProdutoServicoChave(), produto);
}

// The writes reach the pre-sale object on the folder.
TEST_F(QHAcessoServidorLocal, SituacaoERelacaoComOCupomGravadasNaPasta) {
    const uint32_t produto = Produto();
    const uint64_t chave = GravaPreVenda(produto, 10000);
    ASSERT_NE(chave, 0u);
    EXPECT_EQ(caixa_.AlteraSituacaoPVDAV(chave, CQHDadosPVDAV::kSituacaoImpresso, 1), 0)
        << caixa_.GetUltimoErro()->GetHr();
    CQHDadosPVDAVRelacaoCupom relacao;
    relacao.SetChaveCompostaPVDAV(chave);
    relacao.SetPonteiroCupom(3);
    relacao.SetDataEmissaoCupom(20261214);
    relacao.SetNumeroCOOCF(123);
    relacao.SetFlagAlteracaoSituacao(CQHDadosPVDAV::kSituacaoCupomFiscal);
    relacao.SetValorAlteracaoSituacao(1);
    EXPECT_EQ(caixa_.RelacionaPVDAVCupom(&relacao), 0) << caixa_.GetUltimoErro()->GetHr();

    auto pvdav = DaPasta<CServidorPVDAV>();
    _REG_QH_PVDAVPS lido{};
    ASSERT_GE(pvdav->LePonteiros(1, &chave, &lido, 0), 0);
    EXPECT_EQ(lido.NumeroCOOCF, 123u);
    EXPECT_NE(lido.Situacao & CQHDadosPVDAV::kSituacaoImpresso, 0);
    EXPECT_NE(lido.Situacao & CQHDadosPVDAV::kSituacaoCupomFiscal, 0);
    CQHDadosPVDAV::LiberaCopia(lido);
}

}  // namespace
