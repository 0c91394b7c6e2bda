/*
 * Tells code that handles whole records where a struct keeps its pointers and what stands behind
 * them. One macro turns each description into a specialisation of CamposCanal: kPonteiros gives
 * the byte offsets of the slots, and Visita walks the lists and texts through the record object's
 * own accessors, not through the struct's pointers. The visitor decides what is done with them:
 * Lista gets the list object, Texto gets both a getter and a setter, so one description can serve
 * reading and writing. The walk stops at the first step that yields false, and Visita returns
 * that. The macros are undefined at the end, so they do not leak into includers.
 */
#pragma once
// What the channel must know of a record whose interface struct carries
// arrays or texts: the offsets of its pointer slots (never sent) and a visit
// of the lists and texts the record object holds for them, each with the
// widest count its struct's count field can hold. Records of flat structs
// need nothing here; CodificacaoCanal.h refuses a record with arrays that is
// not described.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "vbnucleo/acesso/TiposAcesso.h"
#include "vbnucleo/registros/QHDadosCupomCheque.h"
#include "vbnucleo/registros/QHDadosCupomDadosCliente.h"
#include "vbnucleo/registros/QHDadosCupomFormaPagamento.h"
#include "vbnucleo/registros/QHDadosCupomItem.h"
#include "vbnucleo/registros/QHDadosCupomPagamento.h"
#include "vbnucleo/registros/QHDadosPVDAVItem.h"
#include "vbnucleo/registros/QHDadosPVDAVItemComposicao.h"

// Declared without a body on purpose: for a record with no specialisation below the type stays
// incomplete, so using its members does not compile. A specialisation must be seen before the
// first use that would instantiate it, hence a new one belongs in this header, beside the others.
template <class R>
struct CamposCanal;

namespace canal {
// Works from the type of a count field, never from its value: uint8_t gives 255, uint16_t 65535
// and int16_t 32767. Changing a count field's type in a struct therefore moves the limit here with
// no edit.
template <class C>
constexpr std::size_t MaximoDe() {
    return static_cast<std::size_t>(std::numeric_limits<C>::max());
}
}  // namespace canal

// Leans on names that VB_CANAL_REGISTRO supplies: r, v and Dados. The list is reached by pasting
// the name, so Item calls r.GetPtrListaItem(), and the result is dereferenced at once: the
// accessor must not return null. The count field is passed separately, as its name does not always
// follow the list's.
#define VB_CANAL_LISTA(Nome, CampoQtd) \
    v.Lista(*r.GetPtrLista##Nome(), canal::MaximoDe<decltype(Dados::CampoQtd)>())
// A text's length field counts its zero byte too.
#define VB_CANAL_TEXTO_DE(Get, Set, CampoTamanho)                                   \
    v.Texto([&r] { return r.Get(); }, [&r](const std::string& t) { r.Set(t); }, \
            canal::MaximoDe<decltype(Dados::CampoTamanho)>() - 1)
// Pastes the usual accessor names, so Mensagem becomes GetMensagem and SetMensagem. With a
// uint16_t length field the limit is 65535 - 1 = 65534 characters, and the zero byte brings the
// stored length back to 65535. The getter and setter are lambdas that hold r by reference, so a
// visitor must use them during the call and not keep them.
#define VB_CANAL_TEXTO(Nome, CampoTamanho) VB_CANAL_TEXTO_DE(Get##Nome, Set##Nome, CampoTamanho)
// Opens a specialisation and ends on the header of Visita, so the braces after each use are that
// function's body. At least one slot must be given, as an array of unknown size cannot have an
// empty list. A new pointer field needs two entries: its offset here, or the slot passes for plain
// data, and a term in the body, or its content is not visited. A misspelt field fails to compile;
// a forgotten one does not.
#define VB_CANAL_REGISTRO(Classe, ...)                                    \
    template <>                                                           \
    struct CamposCanal<Classe> {                                          \
        using Dados = Classe::Dados;                                      \
        static constexpr std::size_t kPonteiros[] = {__VA_ARGS__};        \
        template <class V>                                                \
        static bool Visita(Classe& r, V& v);                              \
    };                                                                    \
    template <class V>                                                    \
    bool CamposCanal<Classe>::Visita([[maybe_unused]] Classe& r, [[maybe_unused]] V& v)
// Dados resolves to the struct of the record being described, so this works only among the slots
// given to VB_CANAL_REGISTRO.
#define VB_CANAL_PONTEIRO(Campo) offsetof(Dados, Campo)

// The offset names the struct's field, ListaFilialAtiva, while the visit takes the bare name,
// FilialAtiva, and adds the prefix itself.
VB_CANAL_REGISTRO(CQHDadosUsuario, VB_CANAL_PONTEIRO(ListaFilialAtiva)) {
    return VB_CANAL_LISTA(FilialAtiva, QuantidadeFilialAtiva);
}

// The terms are joined by &&, so they run from left to right: when the first list fails, the
// second is not visited and keeps what it held.
VB_CANAL_REGISTRO(CQHDadosAtoCotepe, VB_CANAL_PONTEIRO(ListaContabilista),
                  VB_CANAL_PONTEIRO(ListaContribuinteSubstituto)) {
    return VB_CANAL_LISTA(Contabilista, QuantidadeContabilista) &&
           VB_CANAL_LISTA(ContribuinteSubstituto, QuantidadeContribuinteSubstituto);
}

VB_CANAL_REGISTRO(CQHDadosCondicaoPagto, VB_CANAL_PONTEIRO(ListaParcela)) {
    return VB_CANAL_LISTA(Parcela, QuantidadeParcela);
}

VB_CANAL_REGISTRO(CQHDadosCupomCheque, VB_CANAL_PONTEIRO(Mensagem), VB_CANAL_PONTEIRO(NomeTitular),
                  VB_CANAL_PONTEIRO(NomeFavorecido)) {
    return VB_CANAL_TEXTO(Mensagem, TamanhoMensagem) &&
           VB_CANAL_TEXTO(NomeTitular, TamanhoNomeTitular) &&
           VB_CANAL_TEXTO(NomeFavorecido, TamanhoNomeFavorecido);
}

// Each text takes its limit from its own length field, so the five may differ in how long they can
// be.
VB_CANAL_REGISTRO(CQHDadosCupomDadosCliente, VB_CANAL_PONTEIRO(NomeCliente),
                  VB_CANAL_PONTEIRO(EnderecoCliente), VB_CANAL_PONTEIRO(BairroCliente),
                  VB_CANAL_PONTEIRO(ComplementoCliente), VB_CANAL_PONTEIRO(MunicipioCliente)) {
    return VB_CANAL_TEXTO(NomeCliente, TamanhoNomeCliente) &&
           VB_CANAL_TEXTO(EnderecoCliente, TamanhoEnderecoCliente) &&
           VB_CANAL_TEXTO(BairroCliente, TamanhoBairroCliente) &&
           VB_CANAL_TEXTO(ComplementoCliente, TamanhoComplementoCliente) &&
           VB_CANAL_TEXTO(MunicipioCliente, TamanhoMunicipioCliente);
}

VB_CANAL_REGISTRO(CQHDadosCupomFormaPagamento, VB_CANAL_PONTEIRO(ListaIndiceParcela),
                  VB_CANAL_PONTEIRO(ListaDadosTEF), VB_CANAL_PONTEIRO(ListaDadosCheque)) {
    return VB_CANAL_LISTA(IndiceParcela, QuantidadeIndiceParcela) &&
           VB_CANAL_LISTA(DadosTEF, QuantidadeDadosTEF) &&
           VB_CANAL_LISTA(DadosCheque, QuantidadeDadosCheque);
}

VB_CANAL_REGISTRO(CQHDadosCupomItem, VB_CANAL_PONTEIRO(ListaLote), VB_CANAL_PONTEIRO(Complemento)) {
    return VB_CANAL_LISTA(Lote, QuantidadeLote) && VB_CANAL_TEXTO(Complemento, TamanhoComplemento);
}

VB_CANAL_REGISTRO(CQHDadosCupomPagamento, VB_CANAL_PONTEIRO(ListaParcela),
                  VB_CANAL_PONTEIRO(ListaFormaPagamento)) {
    return VB_CANAL_LISTA(Parcela, QuantidadeParcela) &&
           VB_CANAL_LISTA(FormaPagamento, QuantidadeFormaPagamento);
}

// Slots and visit terms stand in the same order, seven of each, which makes a missing one easy to
// spot. Swapping terms changes the order in which a visitor meets the fields, which matters to one
// that writes or reads them in sequence.
VB_CANAL_REGISTRO(CQHDadosCupom, VB_CANAL_PONTEIRO(ListaItem), VB_CANAL_PONTEIRO(ListaPagamento),
                  VB_CANAL_PONTEIRO(ListaCliente), VB_CANAL_PONTEIRO(ListaNotaFiscal),
                  VB_CANAL_PONTEIRO(ListaItemEspelho), VB_CANAL_PONTEIRO(Mensagem),
                  VB_CANAL_PONTEIRO(MD5_Emissor)) {
    return VB_CANAL_LISTA(Item, QuantidadeItem) && VB_CANAL_LISTA(Pagamento, QuantidadePagamento) &&
           VB_CANAL_LISTA(Cliente, QuantidadeCliente) &&
           VB_CANAL_LISTA(NotaFiscal, QuantidadeNotaFiscal) &&
           VB_CANAL_LISTA(ItemEspelho, QuantidadeItemEspelho) &&
           VB_CANAL_TEXTO(Mensagem, TamanhoMensagem) &&
           VB_CANAL_TEXTO(MD5_Emissor, TamanhoMD5_Emissor);
}

VB_CANAL_REGISTRO(CQHDadosEmissorECF, VB_CANAL_PONTEIRO(ListaAliquota)) {
    return VB_CANAL_LISTA(Aliquota, QuantidadeAliquota);
}

VB_CANAL_REGISTRO(CQHDadosEquipamento, VB_CANAL_PONTEIRO(Descricao)) {
    return VB_CANAL_TEXTO(Descricao, TamanhoDescricao);
}

VB_CANAL_REGISTRO(CQHDadosExportacao, VB_CANAL_PONTEIRO(ListaCampo),
                  VB_CANAL_PONTEIRO(ListaCategoria)) {
    return VB_CANAL_LISTA(Campo, QuantidadeCampo) && VB_CANAL_LISTA(Categoria, QuantidadeCategoria);
}

VB_CANAL_REGISTRO(CQHDadosMapaResumo, VB_CANAL_PONTEIRO(ListaTotalizadorICMS),
                  VB_CANAL_PONTEIRO(ListaTotalizadorISSQN), VB_CANAL_PONTEIRO(ListaTotalizadorNF),
                  VB_CANAL_PONTEIRO(ListaContador)) {
    return VB_CANAL_LISTA(TotalizadorICMS, QuantidadeTotalizadorICMS) &&
           VB_CANAL_LISTA(TotalizadorISSQN, QuantidadeTotalizadorISSQN) &&
           VB_CANAL_LISTA(TotalizadorNF, QuantidadeTotalizadorNF) &&
           VB_CANAL_LISTA(Contador, QuantidadeContador);
}

VB_CANAL_REGISTRO(CQHDadosMarcaModelo, VB_CANAL_PONTEIRO(Codigo), VB_CANAL_PONTEIRO(Descricao)) {
    return VB_CANAL_TEXTO(Codigo, TamanhoCodigo) && VB_CANAL_TEXTO(Descricao, TamanhoDescricao);
}

VB_CANAL_REGISTRO(CQHDadosMestreFilial, VB_CANAL_PONTEIRO(ListaLimiteDesconto)) {
    return VB_CANAL_LISTA(LimiteDesconto, QuantidadeLimiteDesconto);
}

// ListaBytesDANFE is visited as a list, not a text: its limit is the full maximum of its count
// field, with no place kept back for a zero byte.
VB_CANAL_REGISTRO(CQHDadosNotaFiscal, VB_CANAL_PONTEIRO(ListaItem), VB_CANAL_PONTEIRO(ListaFatura),
                  VB_CANAL_PONTEIRO(ListaMensagemNFe), VB_CANAL_PONTEIRO(ListaBytesDANFE)) {
    return VB_CANAL_LISTA(Item, QuantidadeItem) && VB_CANAL_LISTA(Fatura, QuantidadeFatura) &&
           VB_CANAL_LISTA(MensagemNFe, QuantidadeMensagemNFe) &&
           VB_CANAL_LISTA(BytesDANFE, QuantidadeBytesDANFE);
}

// The limit comes from the type of PossuiLote, which stands here as the list's count field; its
// value is not looked at.
VB_CANAL_REGISTRO(CQHDadosPVDAVItemComposicao, VB_CANAL_PONTEIRO(ListaLote)) {
    return VB_CANAL_LISTA(Lote, PossuiLote);
}

VB_CANAL_REGISTRO(CQHDadosPVDAVItem, VB_CANAL_PONTEIRO(ListaLote), VB_CANAL_PONTEIRO(Complemento),
                  VB_CANAL_PONTEIRO(ListaComposicao)) {
    return VB_CANAL_LISTA(Lote, QuantidadeLote) && VB_CANAL_TEXTO(Complemento, TamanhoComplemento) &&
           VB_CANAL_LISTA(Composicao, QuantidadeComposicao);
}

// Lists and texts may be mixed freely: the two text terms stand between lists because their slots
// do.
VB_CANAL_REGISTRO(CQHDadosPVDAV, VB_CANAL_PONTEIRO(ListaItem), VB_CANAL_PONTEIRO(ListaParcela),
                  VB_CANAL_PONTEIRO(ListaInfoOS), VB_CANAL_PONTEIRO(Mensagem),
                  VB_CANAL_PONTEIRO(Titulo), VB_CANAL_PONTEIRO(ListaLog)) {
    return VB_CANAL_LISTA(Item, QuantidadeItem) && VB_CANAL_LISTA(Parcela, QuantidadeParcela) &&
           VB_CANAL_LISTA(InfoOS, QuantidadeInfoOS) && VB_CANAL_TEXTO(Mensagem, TamanhoMensagem) &&
           VB_CANAL_TEXTO(Titulo, TamanhoTitulo) && VB_CANAL_LISTA(Log, QuantidadeLog);
}

VB_CANAL_REGISTRO(CQHDadosPosicaoFinanceira, VB_CANAL_PONTEIRO(ListaTitulo)) {
    return VB_CANAL_LISTA(Titulo, QuantidadeTitulo);
}

// The text's length field is TamanhoNome, not the field's name with a prefix, which is why the
// macro takes it as an argument of its own.
VB_CANAL_REGISTRO(CQHDadosProdutoServico, VB_CANAL_PONTEIRO(ListaICMS), VB_CANAL_PONTEIRO(ListaISS),
                  VB_CANAL_PONTEIRO(ListaIPI), VB_CANAL_PONTEIRO(ListaPIS),
                  VB_CANAL_PONTEIRO(ListaCOFINS), VB_CANAL_PONTEIRO(ListaComposicao),
                  VB_CANAL_PONTEIRO(ListaInfoFiscal), VB_CANAL_PONTEIRO(ListaInfoExtra),
                  VB_CANAL_PONTEIRO(ListaCodigo), VB_CANAL_PONTEIRO(NomeProdutoServico)) {
    return VB_CANAL_LISTA(ICMS, QuantidadeICMS) && VB_CANAL_LISTA(ISS, QuantidadeISS) &&
           VB_CANAL_LISTA(IPI, QuantidadeIPI) && VB_CANAL_LISTA(PIS, QuantidadePIS) &&
           VB_CANAL_LISTA(COFINS, QuantidadeCOFINS) &&
           VB_CANAL_LISTA(Composicao, QuantidadeComposicao) &&
           VB_CANAL_LISTA(InfoFiscal, QuantidadeInfoFiscal) &&
           VB_CANAL_LISTA(InfoExtra, QuantidadeInfoExtra) &&
           VB_CANAL_LISTA(Codigo, QuantidadeCodigo) &&
           VB_CANAL_TEXTO(NomeProdutoServico, TamanhoNome);
}

VB_CANAL_REGISTRO(CQHDadosTabelaPreco, VB_CANAL_PONTEIRO(ListaItem)) {
    return VB_CANAL_LISTA(Item, QuantidadeItem);
}

VB_CANAL_REGISTRO(CQHDadosTipoMensagem, VB_CANAL_PONTEIRO(Mensagem)) {
    return VB_CANAL_TEXTO(Mensagem, TamanhoMensagem);
}

// Here too the count field, QtdFormasPagto, departs from the usual Quantidade prefix and is spelt
// out.
VB_CANAL_REGISTRO(CQHDadosTrocaOperador, VB_CANAL_PONTEIRO(ListaFormaPagto)) {
    return VB_CANAL_LISTA(FormaPagto, QtdFormasPagto);
}

#undef VB_CANAL_REGISTRO
#undef VB_CANAL_PONTEIRO
#undef VB_CANAL_TEXTO
#undef VB_CANAL_TEXTO_DE
#undef VB_CANAL_LISTA
