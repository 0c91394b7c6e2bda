// The same operations through the facade in local mode and in server mode,
// on two copies of one company base (the till's replicated base and the
// company's data folder that the server program serves), give the same
// statuses, error records, records and lists.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "test/support/CredenciaisCanalTeste.h"
#include "test/support/FachadaRemotaTeste.h"
#include "test/support/ServidorCanalTeste.h"
#include "vbnucleo/acesso/CursorCupomFiscal.h"
#include "vbnucleo/canal/CodificacaoCanal.h"
#include "vbnucleo/canal/QHAcessoEncaminhado.h"
#include "vbnucleo/local/AcessoLocalTeste.h"
#include "vbnucleo/local/QHAcessoLocal.h"
#include "vbnucleo/remoto/CredencialCaixa.h"

namespace {

// The server's back end with a login of its own while the ERP login is not
// built: "ana" with "s1" is user 7, who sells at the till of the test's
// printer (her coupons pass the server's rights).
class CQHAcessoLocalComLogin : public CQHAcessoLocal {
public:
    CQHAcessoLocalComLogin(uint32_t impressora, std::string serie)
        : CQHAcessoLocal(false), m_impressora(impressora), m_serie(std::move(serie)) {}
    // The apelido and senha arrive in the same record that receives the result: a match writes
    // user 7 into it and returns 1, anything else returns what Falha makes of -1.
    int FazLogin(const CQHDadosInicializa&, CQHDadosUsuario* usuario, CQHDadosErro* erro) override {
        if (usuario->GetApelido() != "ana" || usuario->GetSenha() != "s1")
            return Falha(erro, -1, EServidorAcesso::Velmo);
        usuario->SetPonteiroUsuario(7);
        return 1;
    }
    // Another user or a null record goes to the base class. For user 7 the record is cleared
    // first, so emitting coupons is the one permission set here.
    int LePermissaoUsuario(uint32_t usuario, CQHDadosUsuarioPermissao* permissao,
                           CQHDadosErro* erro) override {
        if (usuario != 7 || permissao == nullptr)
            return CQHAcessoLocal::LePermissaoUsuario(usuario, permissao, erro);
        permissao->Limpar();
        permissao->SetPonteiroUsuario(7);
        permissao->SetPermissao_EmitirCupomFiscal(1);
        if (erro != nullptr) erro->Limpar();
        return 1;
    }
    // The till's printer, whose credential she holds.
    int LeEmissorECF(uint32_t numero, CQHDadosEmissorECF* emissor, uint8_t detalhe,
                     CQHDadosErro* erro) override {
        // Printer 99, for instance, falls through to the base class; only the number given to the
        // constructor gets the made-up record.
        if (numero != m_impressora || emissor == nullptr)
            return CQHAcessoLocal::LeEmissorECF(numero, emissor, detalhe, erro);
        return Impressora(emissor, erro);
    }
    int LeEmissorECFFromSerial(const std::string& serie, CQHDadosEmissorECF* emissor,
                               uint8_t detalhe, CQHDadosErro* erro) override {
        if (serie != m_serie || emissor == nullptr)
            return CQHAcessoLocal::LeEmissorECFFromSerial(serie, emissor, detalhe, erro);
        return Impressora(emissor, erro);
    }

private:
    // Both lookups build their answer here, so number and serial agree whichever one was asked
    // for. The callers have already ruled out a null emissor; erro may be null.
    int Impressora(CQHDadosEmissorECF* emissor, CQHDadosErro* erro) const {
        emissor->Limpar();
        emissor->SetPonteiroECF(m_impressora);
        emissor->SetNumeroSerial(m_serie);
        if (erro != nullptr) erro->Limpar();
        return 1;
    }
    uint32_t m_impressora;
    std::string m_serie;
};

template <class R>
std::string Bytes(const R& registro) {
    // Comparing encoded bytes compares every field the channel's codec writes, without a
    // comparison per record type. A field the codec left out would go unnoticed.
    CEscritorCanal w;
    canal::Codifica(w, registro);
    return w.Saida();
}

class RemotoIgualLocal : public AcessoLocalTeste {
protected:
    // The till printer's serial as the server's records hold it.
    static constexpr const char* kSerieCaixa = "SERIE-A";

    void SetUp() override {
        AcessoLocalTeste::SetUp();
        servidor_ = std::make_unique<CServidorCanalTeste>(
            [] { return std::make_unique<CQHAcessoLocalComLogin>(kECF, kSerieCaixa); });
        servidor_->Servidor().DefineCredenciais(std::make_shared<CCredenciaisTeste>());
        CQHBufferDados& local = Fachada();
        local_ = &local;
        // The server objects' own facades, on both sides, are the in-memory
        // ones; the client's facade in server mode reaches the server.
        auto dados = acesso_->PtrDados();
        // The factory is set on the class, so it serves client and server facades alike. It holds
        // its own copy of dados because it is called after SetUp returns, and it spells out its
        // return type because the two branches make different classes.
        CQHAcesso::DefineFabricaBackEnd([dados](bool modoLocal) -> std::unique_ptr<CQHAcessoBase> {
            // A current forwarded call means this facade belongs to a server object. Giving it the
            // channel back end would send the server's own work back to the server.
            if (modoLocal || CQHAcessoEncaminhado::DaChamadaAtual() != nullptr)
                return std::make_unique<CQHAcessoTeste>(dados);
            return std::make_unique<CQHAcessoServidor>();
        });
        // A failure here or on the next check ends SetUp, and GoogleTest then skips the test body,
        // so no row runs without a session and the till's credential.
        ASSERT_EQ(Entra(remoto_, "ana", "s1", kEmpresa), 0);
        ASSERT_EQ(CCredencialCaixa::Emite(kSerieCaixa), 0);
    }
    // The server goes first, while the base fixture it works on is still set up. The credential is
    // held outside the fixture, so it is erased here to keep it from the next test.
    void TearDown() override {
        servidor_.reset();
        CCredencialCaixa::Apaga();
        AcessoLocalTeste::TearDown();
    }

    std::unique_ptr<CServidorCanalTeste> servidor_;
    // Not owned: it points at the base fixture's facade.
    CQHAcesso* local_ = nullptr;
    CFachadaTeste remoto_;
};

// Coupons read back: their records, and apart the one flag where the two
// modes differ on purpose.
std::string Cupons(T_Lista<CQHDadosCupom> lista, std::vector<std::string>& s) {
    // Collects the flags as text, so flags 0 and 1 give "01", and clears each before encoding. The
    // bytes are pushed here and the caller pushes the returned flags, so the bytes always take the
    // lower index.
    std::string marcas;
    for (int i = 0; i < lista.GetQuantidade(); ++i) {
        marcas += std::to_string(lista.GetRef(i).GetIntegradoBaseCentral());
        lista.GetRef(i).SetIntegradoBaseCentral(0);
    }
    s.push_back(Bytes(lista));
    return marcas;
}

struct Linha {
    const char* nome;
    // Runs once per facade, pushes its outputs in a fixed order and returns the status. The
    // indices in diferentes refer to that order.
    std::function<long(CQHAcesso&, std::vector<std::string>&)> executa;
    // Outputs that differ on purpose, and why.
    std::vector<int> diferentes;
    // Printed only for an output listed in diferentes, so rows that list none can leave it null.
    const char* motivo;
};
constexpr const char* kCentral =
    "a coupon stored by the server program is marked as stored on the central base";

// The rows depend on their order: the first stores coupon 501, and the later ones run on the base
// it leaves. Each row runs locally, then remotely.
TEST_F(RemotoIgualLocal, AsMesmasOperacoesDaoOMesmoResultado) {
    _REG_QH_FILTRO_CUPOMPS filtro;
    std::memset(&filtro, 0, sizeof filtro);
    const Linha linhas[] = {
        {"GravaCupomFiscal",
         [&](CQHAcesso& f, auto& s) {
             // Built inside the lambda so each side starts from the same fresh record; the call
             // may change it, and the record is compared as it stands afterwards.
             CQHDadosCupom cupom = Cupom(501);
             const long st = f.GravaCupomFiscal(&cupom);
             s.push_back(Bytes(cupom));
             return st;
         },
         {}, nullptr},
        {"GravaCupomFiscal again",
         [&](CQHAcesso& f, auto& s) {
             // The same coupon a second time: the counts at the end of the test expect a single
             // record on each base.
             CQHDadosCupom cupom = Cupom(501);
             const long st = f.GravaCupomFiscal(&cupom);
             s.push_back(Bytes(cupom));
             return st;
         },
         {}, nullptr},
        {"BuscaCupomFiscal",
         [&](CQHAcesso& f, auto& s) {
             T_Lista<CQHDadosCupom> lista;
             // A blank entry put in beforehand shows whether the list is appended to or replaced:
             // with one coupon found, the local list ends with two entries and the server's with
             // one.
             lista.Adiciona(CQHDadosCupom());
             const long st = f.BuscaCupomFiscal(filtro, &lista, CServidorCupomFiscal::kLeTudo);
             s.push_back(Cupons(lista, s));
             return st;
         },
         {0, 1},
         "the local base appends the coupons found to the caller's list, the server's answer "
         "replaces it; and"
         " a coupon stored by the server program is marked as stored on the central base"},
        {"LeUltimoCupomFiscal",
         [&](CQHAcesso& f, auto& s) {
             CQHDadosCupom ultimo;
             const long st =
                 f.LeUltimoCupomFiscal(kECF, kDia, &ultimo, CServidorCupomFiscal::kLeTudo);
             T_Lista<CQHDadosCupom> lista;
             lista.Adiciona(ultimo);
             s.push_back(Cupons(lista, s));
             return st;
         },
         {1}, kCentral},
        {"BuscaPonteirosCupomFiscal and LePonteirosCupomFiscal",
         [&](CQHAcesso& f, auto& s) {
             _REG_QH_LISTA_POSICAO_CUPOMPS posicoes{};
             const long st = f.BuscaPonteirosCupomFiscal(filtro, &posicoes);
             T_Lista<CQHDadosCupom> lidos;
             // The read's own status is output 0, which moves the coupon bytes to 1 and the flags
             // to 2, the index listed as different.
             s.push_back(std::to_string(
                 f.LePonteirosCupomFiscal(posicoes.Quantidade, posicoes.Lista, &lidos, 0)));
             s.push_back(Cupons(lidos, s));
             LiberaLista(&posicoes);
             return st;
         },
         {2}, kCentral},
        {"LeMestre",
         [&](CQHAcesso& f, auto& s) {
             CQHDadosMestre mestre;
             const long st = f.LeMestre(&mestre);
             s.push_back(Bytes(mestre));
             return st;
         },
         {}, nullptr},
        {"LeUltimoCupomFiscal of another printer",
         [&](CQHAcesso& f, auto& s) {
             CQHDadosCupom ultimo;
             const long st = f.LeUltimoCupomFiscal(99, kDia, &ultimo, 0);
             s.push_back(Bytes(ultimo));
             return st;
         },
         {}, nullptr},
    };
    for (const Linha& linha : linhas) {
        SCOPED_TRACE(linha.nome);
        std::vector<std::string> local, remota;
        const long stLocal = linha.executa(*local_, local);
        const long stRemoto = linha.executa(remoto_, remota);
        EXPECT_EQ(stLocal, stRemoto);
        // Compares the contents of the error records, not the pointers. In a row of two calls this
        // is the error left by the second.
        EXPECT_TRUE(*local_->GetUltimoErro() == *remoto_.GetUltimoErro())
            << local_->GetUltimoErro()->GetHr() << " " << remoto_.GetUltimoErro()->GetHr();
        // Fatal, because the loop below indexes both vectors by the local size.
        ASSERT_EQ(local.size(), remota.size());
        for (size_t i = 0; i < local.size(); ++i) {
            // A listed output must really differ: if the two modes came to agree on it, the row
            // would fail too.
            if (std::count(linha.diferentes.begin(), linha.diferentes.end(), static_cast<int>(i))) {
                EXPECT_NE(local[i], remota[i]) << linha.motivo;
            } else {
                EXPECT_EQ(local[i], remota[i]) << i;
            }
        }
    }
    EXPECT_EQ(Quantidade<REG_QH_CUPOM>(ArquivoDia("QHCXCF", kDia, true)), 1u);
    EXPECT_EQ(Quantidade<REG_QH_CUPOM>(ArquivoDia("QHCXCF", kDia, false)), 1u);
}

// The batched read walks a day's coupons once each, in the order of their
// positions, across batches that a small budget splits, the same through the
// local back end and over the channel.
TEST_F(RemotoIgualLocal, ABatchedWalkReadsEveryCouponOfTheDayOnceInOrder) {
    constexpr uint32_t kCupons = 14;
    // The cast gives both entries one pointer type, which the braced list needs.
    for (CQHAcesso* f : {local_, static_cast<CQHAcesso*>(&remoto_)}) {
        for (uint32_t coo = 1; coo <= kCupons; ++coo) {
            // Numbers 601 to 614, stored in rising order on both sides, so the order of positions
            // can be checked by number.
            CQHDadosCupom cupom = Cupom(600 + coo);
            ASSERT_EQ(f->GravaCupomFiscal(&cupom), 0) << coo;
        }
    }
    _REG_QH_FILTRO_CUPOMPS filtro;
    std::memset(&filtro, 0, sizeof filtro);
    filtro.DataMovimentacaoInicial = filtro.DataMovimentacaoFinal = kDia;
    std::vector<std::string> lidos[2];
    // Follows the loop's order: 0 is local, 1 is the channel.
    int lado = 0;
    for (CQHAcesso* f : {local_, static_cast<CQHAcesso*>(&remoto_)}) {
        SCOPED_TRACE(lado == 0 ? "local" : "over the channel");
        _REG_QH_LISTA_POSICAO_CUPOMPS posicoes{};
        ASSERT_EQ(f->BuscaPonteirosCupomFiscal(filtro, &posicoes), 0);
        ASSERT_EQ(posicoes.Quantidade, kCupons);
        // About three coupons a batch.
        CCursorCupomFiscal cursor(CServidorCupomFiscal::kLeTudo, 2500);
        for (uint32_t i = 0; i < posicoes.Quantidade; ++i) {
            const CQHDadosCupom* cupom = nullptr;
            // The cursor gets the whole position list and an index each time, and decides itself
            // when to read another batch. The coupon is only lent through the pointer, so it is
            // copied into um below.
            ASSERT_EQ(cursor.Le(f, posicoes.Quantidade, posicoes.Lista, i, &cupom), 0) << i;
            EXPECT_EQ(cupom->GetNumeroCOO(), 601 + i);
            EXPECT_EQ(cupom->GetPosicao(), posicoes.Lista[i].Posicao);
            EXPECT_EQ(cupom->GetQuantidadeItem(), 2);
            T_Lista<CQHDadosCupom> um;
            um.Adiciona(*cupom);
            // Cleared for the same reason as in Cupons; otherwise the two sides could not match
            // byte for byte.
            um.GetRef(0).SetIntegradoBaseCentral(0);
            lidos[lado].push_back(Bytes(um));
        }
        // About three coupons a batch makes some five reads for 14 coupons. More than two proves
        // the budget split the day; fewer than 14 proves that batches carry several coupons.
        EXPECT_GT(cursor.GetLeituras(), 2u);
        EXPECT_LT(cursor.GetLeituras(), kCupons);
        LiberaLista(&posicoes);
        ++lado;
    }
    EXPECT_EQ(lidos[0], lidos[1]);
}

}  // namespace
