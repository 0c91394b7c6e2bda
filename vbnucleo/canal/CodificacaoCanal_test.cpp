/*
 * Checks the channel's encoding by writing values, reading the bytes back and comparing, then by
 * damaging the bytes and expecting a refusal. A value goes through a CEscritorCanal and its bytes
 * into a CLeitorCanal; the read-back helpers also require that no byte is left over. Records,
 * lists and texts use canal::Codifica and canal::Decodifica, while operation arguments use
 * canal::Parametro, whose Suporte is filled by DecodificaPedido before Argumento hands the
 * argument out. Damage means cutting the bytes, adding some, or overwriting counts and presence
 * bytes at fixed offsets, so a change of layout must be followed here too.
 */
#include "vbnucleo/canal/CodificacaoCanal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "vbnucleo/canal/ParametrosCanal.h"

namespace {

// The bytes are returned by value, so they outlive the writer that made them.
template <class T>
std::string Codificado(const T& valor) {
    CEscritorCanal w;
    canal::Codifica(w, valor);
    return w.Saida();
}

// True only when the value was read and every byte was used: a decoder that stops early fails here
// even if the fields it read look right.
template <class T>
bool Decodificado(const std::string& bytes, T& valor) {
    CLeitorCanal r(bytes.data(), bytes.size());
    return canal::Decodifica(r, valor) && r.GetRestante() == 0;
}

// Fills lists three levels deep (payment, form of payment, cheque) and texts on several levels, so
// that one coupon exercises the nested visits of CamposCanal. Each child is completed before it is
// added to its parent, so nothing here depends on changing it afterwards.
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
    // A second item with no lots and no complement, so that empty lists and texts also travel, and
    // in the middle of the bytes, where a miscounted length would shift all that follows.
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
    // The nested fields are also checked by name below, so that the test does not rest on the
    // record's operator== reaching every level.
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

// Records of a list are read straight into their places: one read over a
// list that held other, fuller records keeps nothing of them, and a cut
// answer leaves the list empty.
TEST(CodificacaoCanal, UmaListaDeCuponsLidaSobreOutraVoltaIgualEUmCorteADeixaVazia) {
    T_Lista<CQHDadosCupom> enviada;
    // The empty coupon goes first, so that it lands on a place where a full one stood.
    enviada.Adiciona(CQHDadosCupom());
    enviada.Adiciona(CupomCompleto());
    const std::string bytes = Codificado(enviada);
    T_Lista<CQHDadosCupom> lida;
    // Three full coupons against two sent: the read must both shrink the list and clear the places
    // it reuses.
    for (int i = 0; i < 3; ++i) lida.Adiciona(CupomCompleto());
    ASSERT_TRUE(Decodificado(bytes, lida));
    ASSERT_EQ(lida.GetQuantidade(), 2);
    EXPECT_TRUE(lida.GetRef(0) == CQHDadosCupom());
    EXPECT_EQ(lida.GetRef(0).GetQuantidadeItem(), 0);
    EXPECT_TRUE(lida.GetRef(1) == CupomCompleto());
    // The missing byte belongs to the second coupon, so the count and the first coupon are read
    // well before the failure; RemoveTodos must then drop that first coupon too.
    CLeitorCanal cortado(bytes.data(), bytes.size() - 1);
    EXPECT_FALSE(canal::Decodifica(cortado, lida));
    EXPECT_EQ(lida.GetQuantidade(), 0);
}

TEST(CodificacaoCanal, OsPonteirosDaEstruturaNuncaViajam) {
    CQHDadosUsuario usuario;
    usuario.SetApelido("ana");
    // The struct's bytes less its one pointer slot, then the list's count.
    EXPECT_EQ(Codificado(usuario).size(), sizeof(_REG_QH_USUARIOPS) - 8 + 4);
    const std::string bytes = Codificado(usuario);
    // The nickname is found at its own struct offset because the pointer slot left out comes after
    // it; a slot before it would move it 8 bytes lower.
    EXPECT_EQ(bytes.find("ana"), offsetof(_REG_QH_USUARIOPS, Apelido));
}

// Codifica has a specialization for this record that clears the password in a copy before writing.
// The nickname is checked as well, to show that the rest of the user still crosses.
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
    // Each proper prefix is tried, from 0 bytes to one short of the whole. All must fail because a
    // full read uses every byte, so the last field, at the least, comes up short.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        CQHDadosCupom lido;
        CLeitorCanal r(bytes.data(), n);
        EXPECT_FALSE(canal::Decodifica(r, lido)) << n;
    }
}

TEST(CodificacaoCanal, ContagensQueMentemSaoRecusadasAntesDeAlocar) {
    // A list of a million users announced in eight bytes.
    CEscritorCanal w;
    // One million is below kMaxElementos (1048576), so that limit alone would accept it. What
    // refuses it is LeContagem, which weighs the count against the smallest encoded user while
    // only 4 bytes remain.
    w.Contagem(1000000);
    w.Inteiro<uint32_t>(0);
    T_Lista<CQHDadosUsuario> lista;
    CLeitorCanal r(w.Saida().data(), w.Saida().size());
    EXPECT_FALSE(canal::Decodifica(r, lista));
    // The refusal comes before Dimensiona, so the list still has the zero elements it started
    // with.
    EXPECT_EQ(lista.GetQuantidade(), 0);

    // A text longer than the bytes that follow.
    CEscritorCanal t;
    // Announces 50 bytes where 3 follow.
    t.Contagem(50);
    t.Bytes("abc", 3);
    std::string texto = "antes";
    CLeitorCanal rt(t.Saida().data(), t.Saida().size());
    EXPECT_FALSE(canal::Decodifica(rt, texto));
    // DecodificaTexto assigns its result only after a whole read, so the earlier text survives a
    // failure.
    EXPECT_EQ(texto, "antes");
}

TEST(CodificacaoCanal, UmaListaAlemDoQueOCampoDeContagemGuardaERecusada) {
    // A coupon's clients are counted in one byte.
    CQHDadosCupom cupom;
    // The writer sends 256 without complaint, since counts travel in 32 bits. The reader refuses
    // because 256 exceeds the 255 that one byte holds; stored there it would become 0 and the
    // clients would be lost from view.
    for (int i = 0; i < 256; ++i) cupom.AdicionaCliente(CQHDadosCupomDadosCliente());
    CQHDadosCupom lido;
    EXPECT_FALSE(Decodificado(Codificado(cupom), lido));
    // With one client fewer, 255 are left, the largest count accepted.
    cupom.DeletarCliente(0);
    EXPECT_TRUE(Decodificado(Codificado(cupom), lido));
}

TEST(CodificacaoCanal, OErroVoltaComTextoEUmTextoComZeroNoMeioECortado) {
    CQHDadosErro erro;
    erro.SetErro(-5, 1153);
    erro.SetCodigoErro(720);
    // The length is given because a string made from the literal alone would stop at the zero: 8
    // characters, the zero and 5 more make 14.
    erro.SetMensagemErro(std::string("parte um\0resto", 14));
    CEscritorCanal w;
    canal::CodificaErro(w, erro);
    CQHDadosErro lido;
    ASSERT_TRUE(canal::DecodificaErro(w.Saida(), lido));
    EXPECT_EQ(lido.GetHr(), -5);
    EXPECT_EQ(lido.GetCodigoServidor(), 1153u);
    EXPECT_EQ(lido.GetCodigoErro(), 720u);
    EXPECT_EQ(lido.GetMensagemErro(), "parte um");
    // DecodificaErro takes the whole answer, so a single byte after the text is enough to refuse
    // it.
    EXPECT_FALSE(canal::DecodificaErro(w.Saida() + "x", lido));
}

// Arrays of numbers: their count is the count argument just before them.
TEST(CodificacaoCanal, UmArrayQueNaoBateComSuaContagemERecusado) {
    using P1 = canal::Parametro<canal::DirE, uint32_t>;
    using P2 = canal::Parametro<canal::DirE, const uint32_t*>;
    const uint32_t numeros[] = {4, 5, 6};
    CEscritorCanal w;
    // The number 3 is written first and the array after it. The reader needs the same order, since
    // the array is checked against the count read just before it.
    canal::CodificaPedido<P1, P2>(w, uint32_t{3}, static_cast<const uint32_t*>(numeros));
    std::string bytes = w.Saida();
    {
        CLeitorCanal r(bytes.data(), bytes.size());
        P1::Suporte s1;
        P2::Suporte s2;
        // The && matters: it reads P1 first, which leaves the count in the reader for P2 to
        // compare with its own.
        ASSERT_TRUE(P1::DecodificaPedido(r, s1) && P2::DecodificaPedido(r, s2));
        EXPECT_EQ(P2::Argumento(s2)[2], 6u);
    }
    // Numbers are little-endian, so the first byte is the low one and 3 becomes 2 with the other
    // three bytes still zero.
    bytes[0] = 2;  // the count says 2, the array holds 3
    CLeitorCanal r(bytes.data(), bytes.size());
    P1::Suporte s1;
    P2::Suporte s2;
    // A count of 2 is a good number by itself; the mismatch can only show when the array is read.
    EXPECT_TRUE(P1::DecodificaPedido(r, s1));
    EXPECT_FALSE(P2::DecodificaPedido(r, s2));
}

// The brand and model filter's code travels after its other bytes; the
// server's filter points at the code it read, sized by it.
TEST(CodificacaoCanal, OFiltroDeMarcaEModeloLevaOCodigo) {
    using P = canal::Parametro<canal::DirE, const _REG_QH_FILTRO_MARCA_MODELOPS&>;
    // A length of 5 takes in the literal's closing zero, so the size that travels counts that zero
    // as part of the code.
    std::string codigo("mod1", 5);
    _REG_QH_FILTRO_MARCA_MODELOPS filtro{};
    filtro.PonteiroVelmo = 9;
    filtro.Tipos = 2;
    filtro.Codigo = codigo.data();
    filtro.TamanhoCodigo = static_cast<uint16_t>(codigo.size());
    for (const bool comCodigo : {true, false}) {
        SCOPED_TRACE(comCodigo);
        _REG_QH_FILTRO_MARCA_MODELOPS enviado = filtro;
        // Only the pointer is cleared: TamanhoCodigo still says 5, to check what the receiver
        // makes of a size without a code.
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
            // Compared by length and not as a C string, so that the zero at the end is checked
            // too.
            EXPECT_EQ(std::string(lido.Codigo, lido.TamanhoCodigo), codigo);
        } else {
            EXPECT_EQ(lido.Codigo, nullptr);
            // The sender's 5 does not reach the receiver: without a code the size is zero, so
            // pointer and size agree.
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
    // Each element of a list goes through Codifica for its own type, so the user's specialization
    // must be the one chosen here too.
    T_Lista<CQHDadosUsuario> lista;
    lista.Adiciona(CQHDadosUsuario());
    lista.GetRef(0).SetApelido("ana");
    lista.GetRef(0).SetSenha("segredo");
    T_Lista<CQHDadosUsuario> lida;
    ASSERT_TRUE(Decodificado(Codificado(lista), lida));
    ASSERT_EQ(lida.GetQuantidade(), 1);
    EXPECT_EQ(lida.GetRef(0).GetApelido(), "ana");
    EXPECT_EQ(lida.GetRef(0).GetSenha(), "");
    // The raw bytes are searched as well, since an empty password in the record read could also
    // come from a reader that ignored it.
    EXPECT_EQ(Codificado(lista).find("segredo"), std::string::npos);
}

}  // namespace

#include "vbnucleo/canal/DespachoCanal.h"

namespace {

// Every operation crosses the channel but the report generator's, which
// run in the caller's process.
TEST(CodificacaoCanal, SoNaoCruzamAsOperacoesDoGerador) {
    // An operation stays out of the channel when one of its types cannot be carried. A new
    // operation with such a type makes this test fail until the type gets a description or the
    // name is added here.
    const std::set<std::string> esperadas = {"InicializaRelatorio", "InicializaGerador",
                                             "GetConfiguracaoGerador", "AdicionaDetalheGerador"};
    std::set<std::string> naoCruzam;
    for (int i = 0; i < QuantidadeOperacoesAcesso; ++i) {
        // The same index serves as the enum value and as the position in kOperacoesAcesso, so the
        // table must keep the order of the enum.
        if (!canal::EhTransmitida(static_cast<EOperacaoAcesso>(i)))
            naoCruzam.insert(std::string(kOperacoesAcesso[i].nome));
    }
    EXPECT_EQ(naoCruzam, esperadas);
}

}  // namespace

namespace {

using PErros = canal::Parametro<canal::DirS, _REG_QH_LISTA_INTEGRACAO_ERROPS*>;

// The server's answer for an error list its back end left.
std::string RespostaErros(const _REG_QH_LISTA_INTEGRACAO_ERROPS& lista) {
    // Writes only the list, without the rest of an answer, so the count is in the first four
    // bytes; the tests that overwrite it rely on that.
    CEscritorCanal w;
    canal::CodificaErrosIntegracao(w, lista);
    return w.Saida();
}

bool LeErros(const std::string& bytes, _REG_QH_LISTA_INTEGRACAO_ERROPS* lista) {
    CLeitorCanal r(bytes.data(), bytes.size());
    // The list is emptied before the read, so what it held is forgotten and not released: a caller
    // that reuses one must release it first.
    PErros::EsvaziaSaida(lista, canal::ModoLista::Substitui);
    return PErros::DecodificaResposta(r, lista, canal::ModoLista::Substitui) &&
           r.GetRestante() == 0;
}

// An error list made as the back end makes it (array new, texts with their zero).
struct ListaErros {
    _REG_QH_LISTA_INTEGRACAO_ERROPS lista{};
    explicit ListaErros(const std::vector<std::string>& textos) {
        lista.Quantidade = static_cast<uint32_t>(textos.size());
        // No entries means a null array, not an array of length zero.
        if (textos.empty()) return;
        // The parentheses zero every entry, so one with an empty text keeps a null Mensagem and a
        // length of 0.
        lista.Lista = new _REG_QH_INTEGRACAO_ERROPS[textos.size()]();
        for (std::size_t i = 0; i < textos.size(); ++i) {
            _REG_QH_INTEGRACAO_ERROPS& e = lista.Lista[i];
            // Numbered from 1, so that an entry left at zero or out of order shows.
            e.Campo0 = static_cast<uint32_t>(i + 1);
            e.Campo4 = 0xABCD0000u + static_cast<uint32_t>(i);
            e.Byte12 = 3;
            e.Byte14 = 7;
            if (textos[i].empty()) continue;
            e.Mensagem = new char[textos[i].size() + 1];
            std::memcpy(e.Mensagem, textos[i].c_str(), textos[i].size() + 1);
            // The length counts the closing zero: "ghi" gives 4.
            e.TamanhoMensagem = static_cast<uint32_t>(textos[i].size() + 1);
        }
    }
    ~ListaErros() { LiberaListaIntegracaoErro(&lista); }
};

std::vector<std::string> Textos(const _REG_QH_LISTA_INTEGRACAO_ERROPS& lista) {
    std::vector<std::string> textos;
    for (uint32_t i = 0; i < lista.Quantidade; ++i) {
        const _REG_QH_INTEGRACAO_ERROPS& e = lista.Lista[i];
        // A null text is taken as an empty one, so lists compare by content; the check below still
        // tells the two apart by their length.
        textos.push_back(e.Mensagem == nullptr ? "" : std::string(e.Mensagem));
        // The length field always matches the text the receiver holds.
        EXPECT_EQ(e.TamanhoMensagem, e.Mensagem == nullptr ? 0u : textos.back().size() + 1) << i;
    }
    return textos;
}

TEST(CodificacaoCanal, AListaDeErrosDaIntegracaoVoltaIgual) {
    std::vector<std::string> muitos;
    // Every third entry, starting with the first, has no text, giving 1000 without and 2000 with
    // one: "", "erro 1", "erro 2", "" and so on.
    for (int i = 0; i < 3000; ++i) muitos.push_back(i % 3 == 0 ? "" : "erro " + std::to_string(i));
    const std::vector<std::vector<std::string>> casos = {
        {},
        {""},
        {"Produto sem classificacao fiscal"},
        {"a", "", "texto longo " + std::string(5000, 'x')},
        muitos};
    for (const auto& textos : casos) {
        SCOPED_TRACE(textos.size());
        ListaErros origem(textos);
        _REG_QH_LISTA_INTEGRACAO_ERROPS lida{};
        ASSERT_TRUE(LeErros(RespostaErros(origem.lista), &lida));
        EXPECT_EQ(lida.Quantidade, textos.size());
        // The list of one entry without text must still arrive with an array; only the list of no
        // entries has none.
        EXPECT_EQ(lida.Lista == nullptr, textos.empty());
        EXPECT_EQ(Textos(lida), textos);
        for (uint32_t i = 0; i < lida.Quantidade; ++i) {
            EXPECT_EQ(lida.Lista[i].Campo0, i + 1);
            EXPECT_EQ(lida.Lista[i].Campo4, 0xABCD0000u + i);
            EXPECT_EQ(lida.Lista[i].Byte14, 7);
        }
        LiberaListaIntegracaoErro(&lida);
    }
}

// A count without an array, and a length field that runs past the text's
// zero or stops before it: what crosses is the text as far as both allow.
TEST(CodificacaoCanal, AListaDeErrosNaoConfiaNosTamanhosDoRemetente) {
    _REG_QH_LISTA_INTEGRACAO_ERROPS semArray{};
    // Written as a list of zero entries, since there is no array to read four from.
    semArray.Quantidade = 4;
    _REG_QH_LISTA_INTEGRACAO_ERROPS lida{};
    ASSERT_TRUE(LeErros(RespostaErros(semArray), &lida));
    EXPECT_EQ(lida.Quantidade, 0u);
    EXPECT_TRUE(lida.Lista == nullptr);

    ListaErros origem({"abcdef", "ghi"});
    // No zero lies within the first 3 bytes, so the length ends the text: "abc" crosses, and the
    // receiver holds it with a length of 4.
    origem.lista.Lista[0].TamanhoMensagem = 3;    // stops inside the text
    // The array made for "ghi" has 4 bytes, so reading must stop at its zero and not follow the
    // length.
    origem.lista.Lista[1].TamanhoMensagem = 900;  // runs past it
    ASSERT_TRUE(LeErros(RespostaErros(origem.lista), &lida));
    EXPECT_EQ(Textos(lida), (std::vector<std::string>{"abc", "ghi"}));
    LiberaListaIntegracaoErro(&lida);
}

TEST(CodificacaoCanal, UmaListaDeErrosCortadaOuInchadaERecusadaEDeixaAListaVazia) {
    ListaErros origem({"primeiro", "", "terceiro"});
    const std::string bytes = RespostaErros(origem.lista);
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        _REG_QH_LISTA_INTEGRACAO_ERROPS lida{};
        EXPECT_FALSE(LeErros(bytes.substr(0, n), &lida)) << n;
        // A failure part way must also give back the entries already read, so there is nothing for
        // the caller to release.
        EXPECT_EQ(lida.Quantidade, 0u);
        EXPECT_TRUE(lida.Lista == nullptr);
    }
    _REG_QH_LISTA_INTEGRACAO_ERROPS lida{};
    EXPECT_FALSE(LeErros(bytes + "x", &lida));
    // Here the list itself was read well and only the extra byte made LeErros fail, so it may own
    // an array and is released before it is used again.
    LiberaListaIntegracaoErro(&lida);

    // A count beyond the bytes that follow, and beyond any list's limit.
    for (const uint32_t quantidade : {4u, static_cast<uint32_t>(canal::kMaxElementos) + 1}) {
        std::string inchado = bytes;
        std::memcpy(inchado.data(), &quantidade, sizeof quantidade);
        // 64 MiB of zeros allow about 64 bytes for each of the 1048577 entries announced, so that
        // this count does not fail merely for want of bytes, as the count of 4 does.
        if (quantidade > 4) inchado += std::string(64u << 20, '\0');
        EXPECT_FALSE(LeErros(inchado, &lida)) << quantidade;
        EXPECT_TRUE(lida.Lista == nullptr);
    }

    // A text with a zero byte inside would not read back as sent.
    CEscritorCanal w;
    // The answer is built by hand in the order the reader expects (count, struct without its
    // pointer, text), because the sender would stop at the zero and never produce these 5 bytes.
    w.Contagem(1);
    _REG_QH_INTEGRACAO_ERROPS e{};
    canal::CodificaSemPonteiros(w, e, canal::kPonteirosErroIntegracao);
    w.Texto(std::string("ab\0cd", 5));
    EXPECT_FALSE(LeErros(w.Saida(), &lida));
    EXPECT_TRUE(lida.Lista == nullptr);
}

// The caller's list is overwritten, never read nor freed: the back end
// treats it the same way.
TEST(CodificacaoCanal, SemLugarParaOsErrosNadaVolta) {
    CEscritorCanal w;
    // Although the list is an output, the request still tells the server whether the caller gave a
    // place for it.
    PErros::CodificaPedido(w, nullptr);
    CLeitorCanal r(w.Saida().data(), w.Saida().size());
    PErros::Suporte s;
    ASSERT_TRUE(PErros::DecodificaPedido(r, s));
    EXPECT_EQ(PErros::Argumento(s), nullptr);
    CEscritorCanal resposta;
    PErros::CodificaResposta(resposta, s);
    // With nowhere to put the errors, not even a count of zero is written.
    EXPECT_TRUE(resposta.Saida().empty());
}

// Keeps the Suporte as a member, so that the keys read stay valid for as long as the object does
// and can be examined after Le returns. Each read in the tests uses a new object, so nothing from
// an earlier one can pass for a result.
template <class V>
struct Pedido {
    using P = canal::Parametro<canal::DirE, V*>;
    typename P::Suporte suporte;
    bool Le(const std::string& bytes) {
        CLeitorCanal r(bytes.data(), bytes.size());
        return P::DecodificaPedido(r, suporte) && r.GetRestante() == 0;
    }
    static std::string Bytes(V* pedido) {
        CEscritorCanal w;
        P::CodificaPedido(w, pedido);
        return w.Saida();
    }
};

TEST(CodificacaoCanal, OPedidoDeMapasLevaAsChavesOuOFiltro) {
    // One key uses both halves of the 64 bits, one is small and one has every bit set, so that a
    // key cut to 32 bits would show.
    uint64_t chaves[] = {0x1111222233334444ull, 5, 0xFFFFFFFFFFFFFFFFull};
    _REG_QH_INTEGRACAO_MAPA_RESUMOPS pedido{};
    pedido.Quantidade = 3;
    pedido.DataInicial = 20261201;
    pedido.DataFinal = 20261231;
    pedido.PonteiroFilial = 2;
    pedido.PonteiroECF = 9;
    pedido.IntegrarContabil = 1;
    pedido.IntegrarFiscal = 1;
    pedido.ChavesCompostas = chaves;
    {
        Pedido<_REG_QH_INTEGRACAO_MAPA_RESUMOPS> lido;
        ASSERT_TRUE(lido.Le(lido.Bytes(&pedido)));
        const auto* a = decltype(lido)::P::Argumento(lido.suporte);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->Quantidade, 3u);
        EXPECT_EQ(a->DataFinal, 20261231u);
        EXPECT_EQ(a->PonteiroECF, 9u);
        EXPECT_EQ(a->IntegrarFiscal, 1);
        ASSERT_NE(a->ChavesCompostas, nullptr);
        // The keys must be the receiver's own copy; the same address would mean that the sender's
        // pointer had crossed.
        EXPECT_NE(a->ChavesCompostas, chaves);
        EXPECT_TRUE(std::equal(chaves, chaves + 3, a->ChavesCompostas));
    }
    // A count without keys selects by the other fields: it stays without keys.
    pedido.ChavesCompostas = nullptr;
    {
        Pedido<_REG_QH_INTEGRACAO_MAPA_RESUMOPS> lido;
        ASSERT_TRUE(lido.Le(lido.Bytes(&pedido)));
        const auto* a = decltype(lido)::P::Argumento(lido.suporte);
        // The count of 3 survives although no array follows, so a count without keys is not
        // treated as a mismatch.
        EXPECT_EQ(a->Quantidade, 3u);
        EXPECT_EQ(a->ChavesCompostas, nullptr);
    }
    // No request at all stays null.
    Pedido<_REG_QH_INTEGRACAO_MAPA_RESUMOPS> nulo;
    ASSERT_TRUE(nulo.Le(nulo.Bytes(nullptr)));
    EXPECT_EQ(decltype(nulo)::P::Argumento(nulo.suporte), nullptr);
}

// The keys' count must be the request's own count, within the limit of any
// list and within the bytes received; the pointer's bytes never travel.
TEST(CodificacaoCanal, AsChavesDeUmPedidoDeIntegracaoSaoConferidas) {
    uint64_t chaves[] = {7, 8};
    _REG_QH_INTEGRACAO_CUPOM_FISCALPS pedido{};
    pedido.Quantidade = 2;
    pedido.IntegrarEstoque = 1;
    pedido.ChavesCompostas = chaves;
    using L = Pedido<_REG_QH_INTEGRACAO_CUPOM_FISCALPS>;
    const std::string bytes = L::Bytes(&pedido);
    // Presence, the struct less its pointer, presence of the keys, count, keys.
    EXPECT_EQ(bytes.size(), 1 + sizeof pedido - 8 + 1 + 4 + 2 * 8);
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        L lido;
        EXPECT_FALSE(lido.Le(bytes.substr(0, n))) << n;
    }
    {
        L lido;
        EXPECT_FALSE(lido.Le(bytes + "x"));
    }
    // Quantidade opens the struct, so it lies right after the request's presence byte. The keys'
    // count comes after the struct less its 8-byte pointer and the keys' own presence byte.
    const std::size_t campoQuantidade = 1, contagem = 1 + sizeof pedido - 8 + 1;
    // Each case overwrites four bytes at an offset: the request says 3 for 2 keys, the keys' count
    // says 3, then 1, against a request of 2, and last a count one above the limit.
    struct Caso {
        std::size_t onde;
        uint32_t valor;
    } casos[] = {{campoQuantidade, 3},
                 {contagem, 3},
                 {contagem, 1},
                 {campoQuantidade, static_cast<uint32_t>(canal::kMaxElementos) + 1}};
    for (const Caso& c : casos) {
        std::string alterado = bytes;
        std::memcpy(alterado.data() + c.onde, &c.valor, sizeof c.valor);
        // True for the last case alone. Both counts get 1048577 and 8 bytes are added for each
        // key, so that neither a mismatch nor a shortage of bytes stands in for the limit.
        if (c.onde == campoQuantidade && c.valor > 3) {
            std::memcpy(alterado.data() + contagem, &c.valor, sizeof c.valor);
            alterado += std::string((canal::kMaxElementos + 1) * 8, '\0');
        }
        L lido;
        EXPECT_FALSE(lido.Le(alterado)) << c.onde << " " << c.valor;
    }
    // A presence byte other than 0 or 1.
    std::string presenca = bytes;
    // The byte just before the keys' count is their presence byte.
    presenca[contagem - 1] = 2;
    L lido;
    EXPECT_FALSE(lido.Le(presenca));
}

TEST(CodificacaoCanal, OFiltroDeLimiteDeCreditoLevaSuasLinhas) {
    using P = canal::Parametro<canal::DirE, const _REG_QH_FILTRO_LIMITE_CREDITOPS&>;
    _REG_QH_FILTRO_LIMITE_CREDITO_LINHAPS linhas[2]{};
    linhas[0].Valor.int64 = 150000;
    linhas[0].PonteiroFormaPagto = 3;
    linhas[1].Valor.int64 = 2500;
    linhas[1].PonteiroFormaPagto = 4;
    _REG_QH_FILTRO_LIMITE_CREDITOPS filtro{};
    filtro.VlrTotalItens.int64 = 152500;
    filtro.VlrTotalAPagar.int64 = 152500;
    filtro.PonteiroCliente = 12;
    filtro.PonteiroCondicaoPagto = 2;
    filtro.QuantidadeLinhas = 2;
    filtro.ListaLinhas = linhas;
    for (const bool comLinhas : {true, false}) {
        SCOPED_TRACE(comLinhas);
        _REG_QH_FILTRO_LIMITE_CREDITOPS enviado = filtro;
        // Without lines the count is cleared together with the pointer, so both sides describe an
        // empty list.
        if (!comLinhas) {
            enviado.QuantidadeLinhas = 0;
            enviado.ListaLinhas = nullptr;
        }
        CEscritorCanal w;
        P::CodificaPedido(w, enviado);
        const std::string bytes = w.Saida();
        CLeitorCanal r(bytes.data(), bytes.size());
        P::Suporte s;
        ASSERT_TRUE(P::DecodificaPedido(r, s));
        EXPECT_EQ(r.GetRestante(), 0u);
        const _REG_QH_FILTRO_LIMITE_CREDITOPS& lido = P::Argumento(s);
        EXPECT_EQ(lido.PonteiroCliente, 12u);
        EXPECT_EQ(lido.VlrTotalAPagar.int64, 152500);
        EXPECT_EQ(lido.QuantidadeLinhas, comLinhas ? 2u : 0u);
        if (comLinhas) {
            ASSERT_NE(lido.ListaLinhas, nullptr);
            // The second line is checked because it comes out right only if the first was read at
            // its full size.
            EXPECT_EQ(lido.ListaLinhas[1].Valor.int64, 2500);
            EXPECT_EQ(lido.ListaLinhas[1].PonteiroFormaPagto, 4u);
        } else {
            EXPECT_EQ(lido.ListaLinhas, nullptr);
        }
        for (std::size_t n = 0; n < bytes.size(); ++n) {
            CLeitorCanal curto(bytes.data(), n);
            P::Suporte t;
            EXPECT_FALSE(P::DecodificaPedido(curto, t)) << n;
        }
    }
}

TEST(CodificacaoCanal, OsModulosPedidosNaIntegracaoDeCuponsSaoLidosDoPedido) {
    uint64_t chave = 1;
    _REG_QH_INTEGRACAO_CUPOM_FISCALPS pedido{};
    pedido.Quantidade = 1;
    pedido.ChavesCompostas = &chave;
    // All four combinations, so that two flags swapped or tied together would show.
    for (const auto& [estoque, financeiro] :
         {std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}}) {
        pedido.IntegrarEstoque = static_cast<uint8_t>(estoque);
        pedido.IntegrarFinanceiro = static_cast<uint8_t>(financeiro);
        // Reset on every pass, so that a flag left from the one before cannot pass for an answer.
        bool e = false, f = false;
        ASSERT_TRUE(canal::ModulosIntegracaoCupom(
            Pedido<_REG_QH_INTEGRACAO_CUPOM_FISCALPS>::Bytes(&pedido), &e, &f));
        EXPECT_EQ(e, estoque != 0);
        EXPECT_EQ(f, financeiro != 0);
    }
    bool e = false, f = false;
    // A null request carries no flags to read, so the answer is a refusal and not two false flags.
    EXPECT_FALSE(canal::ModulosIntegracaoCupom(
        Pedido<_REG_QH_INTEGRACAO_CUPOM_FISCALPS>::Bytes(nullptr), &e, &f));
    EXPECT_FALSE(canal::ModulosIntegracaoCupom("", &e, &f));
}

}  // namespace
