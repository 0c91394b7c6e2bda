#include "vbnucleo/canal/CodificacaoCanal.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "vbnucleo/canal/ParametrosCanal.h"

namespace {

template <class T>
std::string Codificado(const T& valor) {
    CEscritorCanal w;
    canal::Codifica(w, valor);
    return w.Saida();
}

template <class T>
bool Decodificado(const std::string& bytes, T& valor) {
    CLeitorCanal r(bytes.data(), bytes.size());
    return canal::Decodifica(r, valor) && r.GetRestante() == 0;
}

CQHDadosCupom CupomCompleto() {
    CQHDadosCupom cupom;
    cupom.SetPosicao(7);
    cupom.SetDataEmissao(20261214);
    cupom.SetTipoOrigem(8);
    cupom.SetMensagem("obrigado pela preferencia");
    cupom.SetMD5_Emissor("0123456789abcdef");
    CQHDadosCupomItem item;
    item.SetComplemento("sem cebola");
    CQHDadosCupomItemLote lote;
    item.AdicionaLote(lote);
    item.AdicionaLote(lote);
    cupom.AdicionaItem(item);
    cupom.AdicionaItem(CQHDadosCupomItem());
    CQHDadosCupomCheque cheque;
    cheque.SetNomeTitular("Fulano de Tal");
    cheque.SetNomeFavorecido("Loja");
    CQHDadosCupomFormaPagamento forma;
    forma.AdicionaDadosCheque(cheque);
    CQHDadosCupomPagamento pagamento;
    pagamento.AdicionaFormaPagamento(forma);
    cupom.AdicionaPagamento(pagamento);
    CQHDadosCupomDadosCliente cliente;
    cliente.SetNomeCliente("Cliente");
    cliente.SetMunicipioCliente("Sao Paulo");
    cupom.AdicionaCliente(cliente);
    return cupom;
}

TEST(CodificacaoCanal, UmCupomComListasETextosAninhadosVoltaIgual) {
    const CQHDadosCupom cupom = CupomCompleto();
    CQHDadosCupom lido;
    ASSERT_TRUE(Decodificado(Codificado(cupom), lido));
    EXPECT_TRUE(lido == cupom);
    ASSERT_EQ(lido.GetQuantidadeItem(), 2);
    EXPECT_EQ(lido.GetRefItem(0).GetComplemento(), "sem cebola");
    EXPECT_EQ(lido.GetRefItem(0).GetQuantidadeLote(), 2);
    EXPECT_EQ(lido.GetRefPagamento(0).GetRefFormaPagamento(0).GetRefDadosCheque(0).GetNomeTitular(),
              "Fulano de Tal");
    EXPECT_EQ(lido.GetRefCliente(0).GetMunicipioCliente(), "Sao Paulo");
    EXPECT_EQ(lido.GetMensagem(), "obrigado pela preferencia");
    EXPECT_EQ(lido.GetMD5_Emissor(), "0123456789abcdef");
}

TEST(CodificacaoCanal, OsPonteirosDaEstruturaNuncaViajam) {
    CQHDadosUsuario usuario;
    usuario.SetApelido("ana");
    // The struct's bytes less its one pointer slot, then the list's count.
    EXPECT_EQ(Codificado(usuario).size(), sizeof(_REG_QH_USUARIOPS) - 8 + 4);
    const std::string bytes = Codificado(usuario);
    EXPECT_EQ(bytes.find("ana"), offsetof(_REG_QH_USUARIOPS, Apelido));
}

TEST(CodificacaoCanal, UmUsuarioNuncaLevaASenha) {
    CQHDadosUsuario usuario;
    usuario.SetApelido("ana");
    usuario.SetSenha("segredo");
    const std::string bytes = Codificado(usuario);
    EXPECT_EQ(bytes.find("segredo"), std::string::npos);
    CQHDadosUsuario lido;
    ASSERT_TRUE(Decodificado(bytes, lido));
    EXPECT_EQ(lido.GetSenha(), "");
    EXPECT_EQ(lido.GetApelido(), "ana");
}

TEST(CodificacaoCanal, QualquerCorteDosBytesFalhaSemLerAlemDoFim) {
    const std::string bytes = Codificado(CupomCompleto());
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        CQHDadosCupom lido;
        CLeitorCanal r(bytes.data(), n);
        EXPECT_FALSE(canal::Decodifica(r, lido)) << n;
    }
}

TEST(CodificacaoCanal, ContagensQueMentemSaoRecusadasAntesDeAlocar) {
    // A list of a million users announced in eight bytes.
    CEscritorCanal w;
    w.Contagem(1000000);
    w.Inteiro<uint32_t>(0);
    T_Lista<CQHDadosUsuario> lista;
    CLeitorCanal r(w.Saida().data(), w.Saida().size());
    EXPECT_FALSE(canal::Decodifica(r, lista));
    EXPECT_EQ(lista.GetQuantidade(), 0);

    // A text longer than the bytes that follow.
    CEscritorCanal t;
    t.Contagem(50);
    t.Bytes("abc", 3);
    std::string texto = "antes";
    CLeitorCanal rt(t.Saida().data(), t.Saida().size());
    EXPECT_FALSE(canal::Decodifica(rt, texto));
    EXPECT_EQ(texto, "antes");
}

TEST(CodificacaoCanal, UmaListaAlemDoQueOCampoDeContagemGuardaERecusada) {
    // A coupon's clients are counted in one byte.
    CQHDadosCupom cupom;
    for (int i = 0; i < 256; ++i) cupom.AdicionaCliente(CQHDadosCupomDadosCliente());
    CQHDadosCupom lido;
    EXPECT_FALSE(Decodificado(Codificado(cupom), lido));
    cupom.DeletarCliente(0);
    EXPECT_TRUE(Decodificado(Codificado(cupom), lido));
}

TEST(CodificacaoCanal, OErroVoltaComTextoEUmTextoComZeroNoMeioECortado) {
    CQHDadosErro erro;
    erro.SetErro(-5, 1153);
    erro.SetCodigoErro(720);
    erro.SetMensagemErro(std::string("parte um\0resto", 14));
    CEscritorCanal w;
    canal::CodificaErro(w, erro);
    CQHDadosErro lido;
    ASSERT_TRUE(canal::DecodificaErro(w.Saida(), lido));
    EXPECT_EQ(lido.GetHr(), -5);
    EXPECT_EQ(lido.GetCodigoServidor(), 1153u);
    EXPECT_EQ(lido.GetCodigoErro(), 720u);
    EXPECT_EQ(lido.GetMensagemErro(), "parte um");
    EXPECT_FALSE(canal::DecodificaErro(w.Saida() + "x", lido));
}

// Arrays of numbers: their count is the count argument just before them.
TEST(CodificacaoCanal, UmArrayQueNaoBateComSuaContagemERecusado) {
    using P1 = canal::Parametro<canal::DirE, uint32_t>;
    using P2 = canal::Parametro<canal::DirE, const uint32_t*>;
    const uint32_t numeros[] = {4, 5, 6};
    CEscritorCanal w;
    canal::CodificaPedido<P1, P2>(w, uint32_t{3}, static_cast<const uint32_t*>(numeros));
    std::string bytes = w.Saida();
    {
        CLeitorCanal r(bytes.data(), bytes.size());
        P1::Suporte s1;
        P2::Suporte s2;
        ASSERT_TRUE(P1::DecodificaPedido(r, s1) && P2::DecodificaPedido(r, s2));
        EXPECT_EQ(P2::Argumento(s2)[2], 6u);
    }
    bytes[0] = 2;  // the count says 2, the array holds 3
    CLeitorCanal r(bytes.data(), bytes.size());
    P1::Suporte s1;
    P2::Suporte s2;
    EXPECT_TRUE(P1::DecodificaPedido(r, s1));
    EXPECT_FALSE(P2::DecodificaPedido(r, s2));
}

// The brand and model filter's code travels after its other bytes; the
// server's filter points at the code it read, sized by it.
TEST(CodificacaoCanal, OFiltroDeMarcaEModeloLevaOCodigo) {
    using P = canal::Parametro<canal::DirE, const _REG_QH_FILTRO_MARCA_MODELOPS&>;
    std::string codigo("mod1", 5);
    _REG_QH_FILTRO_MARCA_MODELOPS filtro{};
    filtro.PonteiroVelmo = 9;
    filtro.Tipos = 2;
    filtro.Codigo = codigo.data();
    filtro.TamanhoCodigo = static_cast<uint16_t>(codigo.size());
    for (const bool comCodigo : {true, false}) {
        SCOPED_TRACE(comCodigo);
        _REG_QH_FILTRO_MARCA_MODELOPS enviado = filtro;
        if (!comCodigo) enviado.Codigo = nullptr;
        CEscritorCanal w;
        P::CodificaPedido(w, enviado);
        const std::string bytes = w.Saida();
        CLeitorCanal r(bytes.data(), bytes.size());
        P::Suporte s;
        ASSERT_TRUE(P::DecodificaPedido(r, s));
        EXPECT_EQ(r.GetRestante(), 0u);
        const _REG_QH_FILTRO_MARCA_MODELOPS& lido = P::Argumento(s);
        EXPECT_EQ(lido.PonteiroVelmo, 9u);
        EXPECT_EQ(lido.Tipos, 2);
        if (comCodigo) {
            ASSERT_NE(lido.Codigo, nullptr);
            EXPECT_EQ(std::string(lido.Codigo, lido.TamanhoCodigo), codigo);
        } else {
            EXPECT_EQ(lido.Codigo, nullptr);
            EXPECT_EQ(lido.TamanhoCodigo, 0);
        }
        // Cut anywhere, the filter is refused.
        for (std::size_t n = 0; n < bytes.size(); ++n) {
            CLeitorCanal curto(bytes.data(), n);
            P::Suporte t;
            EXPECT_FALSE(P::DecodificaPedido(curto, t)) << n;
        }
    }
}

// The user search's answer never carries a password, even when the search
// checked one.
TEST(CodificacaoCanal, UmaListaDeUsuariosNaoLevaSenhas) {
    T_Lista<CQHDadosUsuario> lista;
    lista.Adiciona(CQHDadosUsuario());
    lista.GetRef(0).SetApelido("ana");
    lista.GetRef(0).SetSenha("segredo");
    T_Lista<CQHDadosUsuario> lida;
    ASSERT_TRUE(Decodificado(Codificado(lista), lida));
    ASSERT_EQ(lida.GetQuantidade(), 1);
    EXPECT_EQ(lida.GetRef(0).GetApelido(), "ana");
    EXPECT_EQ(lida.GetRef(0).GetSenha(), "");
    EXPECT_EQ(Codificado(lista).find("segredo"), std::string::npos);
}

}  // namespace

#include "vbnucleo/canal/DespachoCanal.h"

namespace {

// Every operation crosses the channel but those whose structs the tree
// does not lay out yet, and the report generator, which runs in the
// caller's process.
TEST(CodificacaoCanal, SoNaoCruzamAsOperacoesDeEstruturasSemLeiaute) {
    const std::set<std::string> esperadas = {
        "GeraIntegracaoMapaResumo", "GetLimiteCredito", "InicializaRelatorio", "InicializaGerador", "GetConfiguracaoGerador",
        "AdicionaDetalheGerador"};
    std::set<std::string> naoCruzam;
    for (int i = 0; i < QuantidadeOperacoesAcesso; ++i) {
        if (!canal::EhTransmitida(static_cast<EOperacaoAcesso>(i)))
            naoCruzam.insert(std::string(kOperacoesAcesso[i].nome));
    }
    EXPECT_EQ(naoCruzam, esperadas);
}

}  // namespace
