// The payment branch of the recovery file and the card transactions with
// their receipt lines.

#include "vbnucleo/tef/QHGeradorXMLCupomFiscal.h"

#include <strings.h>

#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/tef/CamposRegistroXml.h"

using camposxml::De;
using Pagamento = CQHDadosCupomPagamento;
using Parcela = CQHDadosCupomParcela;
using Forma = CQHDadosCupomFormaPagamento;
using Indice = CQHDadosCupomIndiceParcelaPagto;
using Tef = CQHDadosCupomTEF;
using Cheque = CQHDadosCupomCheque;
using X = CQHGeradorXMLCupomFiscal;

namespace {

// Each row ties an element name to the getter used when writing and the setter used when reading,
// so GravarCupomFiscalPagamento and LerCupomFiscalPagamento share this one table. Adding or
// dropping a row changes both directions at once. The nested lists of a payment have no row here;
// they go through methods of their own.
const camposxml::Campo<Pagamento> kCamposPagamento[] = {
    De(X::xmlPagamentoVlrAPagar, &Pagamento::GetVlrAPagar, &Pagamento::SetVlrAPagar),
    De(X::xmlPagamentoVlrDescontoCondPagamento, &Pagamento::GetVlrDescontoCondPagamento,
       &Pagamento::SetVlrDescontoCondPagamento),
    De(X::xmlPagamentoVlrAcrescimoCondPagamento, &Pagamento::GetVlrAcrescimoCondPagamento,
       &Pagamento::SetVlrAcrescimoCondPagamento),
    De(X::xmlPagamentoVlrTotalAPagar, &Pagamento::GetVlrTotalAPagar, &Pagamento::SetVlrTotalAPagar),
    De(X::xmlPagamentoPonteiroCondicaoPagamento, &Pagamento::GetPonteiroCondicaoPagamento,
       &Pagamento::SetPonteiroCondicaoPagamento),
};

// An instalment has no lists below it, so these rows are all that is written for an entry besides
// its Seq attribute, and all that LerCupomFiscalParcela looks for.
const camposxml::Campo<Parcela> kCamposParcela[] = {
    De(X::xmlParcelaVlrRecebido, &Parcela::GetVlrRecebido, &Parcela::SetVlrRecebido),
    De(X::xmlParcelaVlrParcela, &Parcela::GetVlrParcela, &Parcela::SetVlrParcela),
    De(X::xmlParcelaDataVencimento, &Parcela::GetDataVencimento, &Parcela::SetDataVencimento),
    De(X::xmlParcelaNroParcela, &Parcela::GetNroParcela, &Parcela::SetNroParcela),
};

// PagamentoCancelado has no row, so a form written with it set reads back with 0. The lists of
// instalment indexes, card transactions and cheques below a form are also kept out of the table,
// because each needs its own container and numbering.
const camposxml::Campo<Forma> kCamposFormaPagto[] = {
    De(X::xmlFormaPagtoVlrAPagar, &Forma::GetVlrAPagar, &Forma::SetVlrAPagar),
    De(X::xmlFormaPagtoPagtoVlrPago, &Forma::GetVlrPago, &Forma::SetVlrPago),
    De(X::xmlFormaPagtoPagtoPonteiroFormaPagamento, &Forma::GetPonteiroFormaPagamento,
       &Forma::SetPonteiroFormaPagamento),
    De(X::xmlFormaPagtoPagtoTipoPagamento, &Forma::GetTipoPagamento, &Forma::SetTipoPagamento),
    De(X::xmlFormaPagtoPagtoIndicadorEntrada, &Forma::GetIndicadorEntrada,
       &Forma::SetIndicadorEntrada),
    De(X::xmlFormaPagtoPagtoFlagModuloTef, &Forma::GetFlagModuloTef, &Forma::SetFlagModuloTef),
};

// IndiceParcela is data taken from the record and is separate from the Seq attribute, which only
// gives the position of the entry in its list. The two may differ: the first entry, Seq 0, can
// carry any index.
const camposxml::Campo<Indice> kCamposIndiceParcela[] = {
    De(X::xmlIndiceParcelaVlrRecebidoParcela, &Indice::GetVlrRecebidoParcela,
       &Indice::SetVlrRecebidoParcela),
    De(X::xmlIndiceParcelaIndiceParcela, &Indice::GetIndiceParcela, &Indice::SetIndiceParcela),
};

// Serves both kinds of card transaction, those below a payment form and the administrative ones
// below the root, since both pass through GravarDadosTEF and LerDadosTEF. A new row therefore
// shows up in both places. The receipt texts are not rows because each is a list of numbered
// lines.
const camposxml::Campo<Tef> kCamposTEF[] = {
    De(X::xmlTEFValorTotal, &Tef::GetValorTotal, &Tef::SetValorTotal),
    De(X::xmlTEFValorOriginal, &Tef::GetValorOriginal, &Tef::SetValorOriginal),
    De(X::xmlTEFValorTroco, &Tef::GetValorTroco, &Tef::SetValorTroco),
    De(X::xmlTEFValorDesconto, &Tef::GetValorDesconto, &Tef::SetValorDesconto),
    De(X::xmlTEFNumeroIdentificacao, &Tef::GetNumeroIdentificacao, &Tef::SetNumeroIdentificacao),
    De(X::xmlTEFDataComprovante, &Tef::GetDataComprovante, &Tef::SetDataComprovante),
    De(X::xmlTEFHoraComprovante, &Tef::GetHoraComprovante, &Tef::SetHoraComprovante),
    De(X::xmlTEFDataPreDatado, &Tef::GetDataPreDatado, &Tef::SetDataPreDatado),
    De(X::xmlTEFRedeAdquirente, &Tef::GetRedeAdquirente, &Tef::SetRedeAdquirente),
    De(X::xmlTEFNSU, &Tef::GetNSU, &Tef::SetNSU),
    De(X::xmlTEFCodigoAutenticacao, &Tef::GetCodigoAutenticacao, &Tef::SetCodigoAutenticacao),
    De(X::xmlTEFCodigoAutorizacao, &Tef::GetCodigoAutorizacao, &Tef::SetCodigoAutorizacao),
    De(X::xmlTEFCodigoControle, &Tef::GetCodigoControle, &Tef::SetCodigoControle),
    De(X::xmlTEFNomeCartaoAdministradora, &Tef::GetNomeCartaoAdministradora,
       &Tef::SetNomeCartaoAdministradora),
    De(X::xmlTEFQuantidadeParcelas, &Tef::GetQuantidadeParcelas, &Tef::SetQuantidadeParcelas),
    De(X::xmlTEFComando, &Tef::GetComando, &Tef::SetComando),
    De(X::xmlTEFTipoTransacao, &Tef::GetTipoTransacao, &Tef::SetTipoTransacao),
    De(X::xmlTEFTipoFinanciamento, &Tef::GetTipoFinanciamento, &Tef::SetTipoFinanciamento),
    De(X::xmlTEFSituacaoTEF, &Tef::GetSituacaoTEF, &Tef::SetSituacaoTEF),
    De(X::xmlTEFFlagModuloTef, &Tef::GetFlagModuloTef, &Tef::SetFlagModuloTef),
};

// Retirado has no row, so a cheque marked with it comes back with 0 after a write and a read.
const camposxml::Campo<Cheque> kCamposCheque[] = {
    De(X::xmlChequeVlrRecebido, &Cheque::GetVlrRecebido, &Cheque::SetVlrRecebido),
    De(X::xmlChequeCodigoBanco, &Cheque::GetCodigoBanco, &Cheque::SetCodigoBanco),
    De(X::xmlChequeNumeroAgencia, &Cheque::GetNumeroAgencia, &Cheque::SetNumeroAgencia),
    De(X::xmlChequeNumeroConta, &Cheque::GetNumeroConta, &Cheque::SetNumeroConta),
    De(X::xmlChequeNumeroCheque, &Cheque::GetNumeroCheque, &Cheque::SetNumeroCheque),
    De(X::xmlChequeNumeroSerie, &Cheque::GetNumeroSerie, &Cheque::SetNumeroSerie),
    De(X::xmlChequeDataEmissao, &Cheque::GetDataEmissao, &Cheque::SetDataEmissao),
    De(X::xmlChequeDataVencimento, &Cheque::GetDataVencimento, &Cheque::SetDataVencimento),
    De(X::xmlChequeDDDTelefone, &Cheque::GetDDDTelefone, &Cheque::SetDDDTelefone),
    De(X::xmlChequeCpfCnpj, &Cheque::GetCpfCnpj, &Cheque::SetCpfCnpj),
    De(X::xmlChequeTelefone, &Cheque::GetTelefone, &Cheque::SetTelefone),
    De(X::xmlChequeDigitoAgencia, &Cheque::GetDigitoAgencia, &Cheque::SetDigitoAgencia),
    De(X::xmlChequeDigitoConta, &Cheque::GetDigitoConta, &Cheque::SetDigitoConta),
    De(X::xmlChequeTipoPessoa, &Cheque::GetTipoPessoa, &Cheque::SetTipoPessoa),
    De(X::xmlChequeMensagem, &Cheque::GetMensagem, &Cheque::SetMensagem),
    De(X::xmlChequeNomeTitular, &Cheque::GetNomeTitular, &Cheque::SetNomeTitular),
    De(X::xmlChequeNomeFavorecido, &Cheque::GetNomeFavorecido, &Cheque::SetNomeFavorecido),
};

}  // namespace

// Builds the payment branch top down: a container under the root, one numbered entry per payment,
// the simple fields of the payment, then its instalments and its payment forms as nested
// containers. A false from a nested writer ends the loop at once and leaves the elements built so
// far in the tree, so the caller has to act on the result.
bool CQHGeradorXMLCupomFiscal::GravarCupomFiscalPagamento(const CQHDadosCupom& cupom,
                                                          Elemento* raiz) {
    // Created before the loop, so a coupon with no payments still gets its container, only empty.
    // The other list writers here keep the same rule.
    Elemento* lista = NovoContainer(xmlListaPagamentos, raiz);
    for (int i = 0; i < cupom.GetQuantidadePagamento(); ++i) {
        const CQHDadosCupomPagamento& pagamento = cupom.GetRefPagamento(i);
        // The loop index becomes the Seq of the entry. The reader compares it with the number of
        // payments already loaded, so numbering has to start at 0 and go up by one without gaps.
        Elemento* entrada = NovaEntrada(xmlPagamento, xmlPagamentoSeq, i, lista);
        camposxml::Grava(*this, kCamposPagamento, pagamento, entrada);
        // Both calls receive the entry just made, not the list, which places the instalments and
        // forms inside their own payment.
        if (!GravarCupomFiscalParcela(pagamento, entrada) ||
            !GravarCupomFiscalFormaPagto(pagamento, entrada))
            return false;
    }
    return true;
}

// Flat list: the entry is created as an argument of Grava, filled from the table and not needed
// again, since an instalment has nothing nested in it.
bool CQHGeradorXMLCupomFiscal::GravarCupomFiscalParcela(const CQHDadosCupomPagamento& pagamento,
                                                        Elemento* entrada) {
    Elemento* lista = NovoContainer(xmlListaParcelas, entrada);
    for (int i = 0; i < pagamento.GetQuantidadeParcela(); ++i)
        camposxml::Grava(*this, kCamposParcela, pagamento.GetRefParcela(i),
                         NovaEntrada(xmlParcela, xmlParcelaSeq, i, lista));
    return true;
}

// The middle level of the branch. Each form gets its table fields first and then three containers,
// in the order indexes, card transactions, cheques. They are present for every form, whatever its
// type, and stay empty where the form has no such data.
bool CQHGeradorXMLCupomFiscal::GravarCupomFiscalFormaPagto(const CQHDadosCupomPagamento& pagamento,
                                                           Elemento* entrada) {
    Elemento* lista = NovoContainer(xmlListaFormaPagtos, entrada);
    for (int i = 0; i < pagamento.GetQuantidadeFormaPagamento(); ++i) {
        const CQHDadosCupomFormaPagamento& forma = pagamento.GetRefFormaPagamento(i);
        Elemento* e = NovaEntrada(xmlFormaPagto, xmlFormaPagtoSeq, i, lista);
        camposxml::Grava(*this, kCamposFormaPagto, forma, e);
        // The or-chain stops at the first writer that returns false, so later containers of that
        // form are then not created.
        if (!GravarCupomFiscalIndiceParcela(forma, e) || !GravarCupomFiscalTEF(forma, e) ||
            !GravarCupomFiscalCheque(forma, e))
            return false;
    }
    return true;
}

// Writes which instalments a form refers to. The entries sit below the form and not below the
// payment, so two forms of one payment can each have their own list, numbered from 0 in each.
bool CQHGeradorXMLCupomFiscal::GravarCupomFiscalIndiceParcela(
    const CQHDadosCupomFormaPagamento& forma, Elemento* entrada) {
    Elemento* lista = NovoContainer(xmlListaIndiceParcela, entrada);
    for (int i = 0; i < forma.GetQuantidadeIndiceParcela(); ++i)
        camposxml::Grava(*this, kCamposIndiceParcela, forma.GetRefIndiceParcela(i),
                         NovaEntrada(xmlIndiceParcela, xmlIndiceParcelaSeq, i, lista));
    return true;
}

// Card transactions of one form. Only the container and the numbering are handled here; the
// content of an entry comes from GravarDadosTEF, so that it matches the administrative
// transactions field for field.
bool CQHGeradorXMLCupomFiscal::GravarCupomFiscalTEF(const CQHDadosCupomFormaPagamento& forma,
                                                    Elemento* entrada) {
    Elemento* lista = NovoContainer(xmlListaTEF, entrada);
    for (int i = 0; i < forma.GetQuantidadeDadosTEF(); ++i)
        if (!GravarDadosTEF(forma.GetRefDadosTEF(i), NovaEntrada(xmlTEF, xmlTEFSeq, i, lista)))
            return false;
    return true;
}

// Cheques of one form, numbered afresh from 0 for each form.
bool CQHGeradorXMLCupomFiscal::GravarCupomFiscalCheque(const CQHDadosCupomFormaPagamento& forma,
                                                       Elemento* entrada) {
    Elemento* lista = NovoContainer(xmlListaCheques, entrada);
    for (int i = 0; i < forma.GetQuantidadeDadosCheque(); ++i)
        camposxml::Grava(*this, kCamposCheque, forma.GetRefDadosCheque(i),
                         NovaEntrada(xmlCheque, xmlChequeSeq, i, lista));
    return true;
}

// Uses the same container and entry names as GravarCupomFiscalTEF but hangs them on the root. Only
// the parent tells the two lists apart in the file, so moving this container below another element
// would change its meaning.
bool CQHGeradorXMLCupomFiscal::GravarCupomFiscalTransacaoAdministrativa(const CQHDadosCupom& cupom,
                                                                        Elemento* raiz) {
    Elemento* lista = NovoContainer(xmlListaTEF, raiz);
    for (int i = 0; i < cupom.GetQuantidadeTransacaoAdministrativaTEF(); ++i)
        if (!GravarDadosTEF(cupom.GetRefTransacaoAdministrativaTEF(i),
                            NovaEntrada(xmlTEF, xmlTEFSeq, i, lista)))
            return false;
    return true;
}

// Writes the table fields and then the four receipt texts into an entry that the caller has
// already created and numbered. LerDadosTEF is the counterpart and must know each container added
// here.
bool CQHGeradorXMLCupomFiscal::GravarDadosTEF(const CQHDadosCupomTEF& tef, Elemento* entrada) {
    camposxml::Grava(*this, kCamposTEF, tef, entrada);
    return GravarCupomFiscalTEFViaUnica(tef, entrada) &&
           GravarCupomFiscalTEFCupomReduzido(tef, entrada) &&
           GravarCupomFiscalTEFViaCliente(tef, entrada) &&
           GravarCupomFiscalTEFViaEstabelecimento(tef, entrada);
}

namespace {

// One receipt: its container and a "Linha" per line, "Seq" from 0.
template <class Quantidade, class Linha>
void GravaVia(CQHGeradorXMLCupomFiscal& xml, tinyxml2::XMLElement* lista, X::CampoXml linha,
              X::CampoXml seq, Quantidade quantidade, Linha texto) {
    // The count is asked for again on each pass through the callable, and the text is fetched by
    // the same index that becomes Seq. Three lines give Seq 0, 1 and 2; with no lines the loop
    // does nothing and the container made by the caller stays empty.
    for (int i = 0; i < quantidade(); ++i) {
        tinyxml2::XMLElement* e = nullptr;
        // The new element comes back through the last argument, because the Seq attribute on the
        // next line has to be set on it and not on the container.
        xml.AdicionarElementoEx(X::NomeCampoXml(linha), texto(i), lista, &e);
        xml.AdicionarAtributo(X::NomeCampoXml(seq), static_cast<uint32_t>(i), e);
    }
}

// Appends the text of every "Linha" in order; false at a "Seq" that is
// missing or does not follow the lines read so far.
template <class Quantidade, class Adiciona>
bool LeVia(const tinyxml2::XMLElement* lista, X::CampoXml linha, X::CampoXml seq,
           Quantidade quantidade, Adiciona adiciona) {
    // The expected number is not a loop counter but the count held by the target record, so
    // adiciona must add exactly one line per call. With Seq 0, 1, 2 the counts before each
    // addition are 0, 1, 2 and all pass; with Seq 0, 2 the second line is compared with 1 and the
    // read fails. A repeated 0 fails in the same way.
    for (const tinyxml2::XMLElement* e = lista->FirstChildElement(); e;
         e = e->NextSiblingElement()) {
        // Elements of another name are passed over before the Seq check, so they neither fail the
        // read nor use up a number. The comparison ignores letter case.
        if (strcasecmp(e->Name(), X::NomeCampoXml(linha)) != 0) continue;
        int32_t valor = 0;
        // Refusing a gap matters because lines are only appended: a lost line would otherwise pull
        // the following ones up and give a shorter receipt with no sign of it. Lines added before
        // the failure stay in the record, which the callers of LerDadosTEF then drop.
        if (!CQHGeradorXML::GetValorAtributo(e, X::NomeCampoXml(seq), valor) ||
            valor != quantidade())
            return false;
        adiciona(e);
    }
    // Reached also when there was no line at all, so an empty receipt is a valid one.
    return true;
}

// Returns whatever text the element yields. The result of GetValorElemento is not tested, so a
// line without usable text still becomes a line and keeps its place, and the Seq of the next line
// still matches the count.
std::string TextoDe(const tinyxml2::XMLElement* e) {
    std::string texto;
    CQHGeradorXML::GetValorElemento(e, texto);
    return texto;
}

}  // namespace

// The four receipt writers differ only in their names and in the getters they hand to GravaVia.
// The container is created while the arguments are evaluated, so it exists even with no lines. The
// lambdas hold tef by reference, which is enough because GravaVia calls them only before it
// returns.
bool CQHGeradorXMLCupomFiscal::GravarCupomFiscalTEFViaUnica(const CQHDadosCupomTEF& tef,
                                                            Elemento* entrada) {
    GravaVia(
        *this, NovoContainer(xmlViaUnica, entrada), xmlViaUnicaLinha, xmlViaUnicaLinhaSeq,
        [&] { return tef.GetQuantidadeViaUnica(); }, [&](int i) { return tef.GetViaUnica(i); });
    return true;
}

// The reduced receipt is stored line by line like the others, with a count of its own; the four
// texts of a transaction may have different lengths.
bool CQHGeradorXMLCupomFiscal::GravarCupomFiscalTEFCupomReduzido(const CQHDadosCupomTEF& tef,
                                                                 Elemento* entrada) {
    GravaVia(
        *this, NovoContainer(xmlCupomReduzido, entrada), xmlCupomReduzidoLinha,
        xmlCupomReduzidoLinhaSeq, [&] { return tef.GetQuantidadeCupomReduzido(); },
        [&](int i) { return tef.GetCupomReduzido(i); });
    return true;
}

// Lines go out as the record holds them, blank ones included, since skipping one here would break
// the match between index and Seq.
bool CQHGeradorXMLCupomFiscal::GravarCupomFiscalTEFViaCliente(const CQHDadosCupomTEF& tef,
                                                              Elemento* entrada) {
    GravaVia(
        *this, NovoContainer(xmlViaCliente, entrada), xmlViaClienteLinha, xmlViaClienteLinhaSeq,
        [&] { return tef.GetQuantidadeViaCliente(); }, [&](int i) { return tef.GetViaCliente(i); });
    return true;
}

// Last container of a transaction entry. Its lines must be read back through the matching pair of
// names, as both line name and Seq name are passed separately to GravaVia and LeVia.
bool CQHGeradorXMLCupomFiscal::GravarCupomFiscalTEFViaEstabelecimento(const CQHDadosCupomTEF& tef,
                                                                      Elemento* entrada) {
    GravaVia(
        *this, NovoContainer(xmlViaEstabelecimento, entrada), xmlViaEstabelecimentoLinha,
        xmlViaEstabelecimentoLinhaSeq, [&] { return tef.GetQuantidadeViaEstabelecimento(); },
        [&](int i) { return tef.GetViaEstabelecimento(i); });
    return true;
}

// Walks the payments in file order and requires each Seq to agree with the number of payments
// already in cupom. The coupon must therefore hold no payments when the read starts; with one left
// over, the first entry would be checked against 1 and not 0. Children of another name are
// skipped.
bool CQHGeradorXMLCupomFiscal::LerCupomFiscalListaPagamentos(CQHDadosCupom& cupom,
                                                             const Elemento* lista) {
    for (const Elemento* e = lista->FirstChildElement(); e; e = e->NextSiblingElement()) {
        if (!NomeIgual(e, xmlPagamento)) continue;
        // The count is taken before the payment is read, and LerCupomFiscalPagamento adds to it
        // only on success. The or makes sure that an entry with the wrong number is not read at
        // all.
        if (!SeqConfere(e, xmlPagamentoSeq, cupom.GetQuantidadePagamento()) ||
            !LerCupomFiscalPagamento(cupom, e))
            return false;
    }
    return true;
}

// Collects the entry in a local payment and hands it to the coupon only at the end, so a failure
// in a nested list leaves no half-read payment in cupom. Payments added earlier remain there, and
// the false result is what tells the caller not to rely on them.
bool CQHGeradorXMLCupomFiscal::LerCupomFiscalPagamento(CQHDadosCupom& cupom,
                                                       const Elemento* entrada) {
    CQHDadosCupomPagamento pagamento;
    for (const Elemento* e = entrada->FirstChildElement(); e; e = e->NextSiblingElement()) {
        // A child taken by the table is finished with; only the others are tried as nested lists.
        // A name matching neither is ignored without an error.
        if (camposxml::Le(kCamposPagamento, pagamento, e)) continue;
        // Fails only when the name matches and the list is bad; for any other name the right side
        // is not evaluated.
        if (NomeIgual(e, xmlListaParcelas) && !LerCupomFiscalListaParcelas(pagamento, e))
            return false;
        if (NomeIgual(e, xmlListaFormaPagtos) && !LerCupomFiscalListaFormasPagto(pagamento, e))
            return false;
    }
    // Must stay after the loop: this call raises the count that the next entry's Seq is checked
    // against, and the payment has to be complete by then.
    cupom.AdicionaPagamento(pagamento);
    return true;
}

// The count comes from the payment and not from this loop. If a payment held two such containers,
// the second would have to go on numbering where the first ended: after two instalments, a Seq of
// 0 there is refused.
bool CQHGeradorXMLCupomFiscal::LerCupomFiscalListaParcelas(CQHDadosCupomPagamento& pagamento,
                                                           const Elemento* lista) {
    for (const Elemento* e = lista->FirstChildElement(); e; e = e->NextSiblingElement()) {
        if (!NomeIgual(e, xmlParcela)) continue;
        if (!SeqConfere(e, xmlParcelaSeq, pagamento.GetQuantidadeParcela()) ||
            !LerCupomFiscalParcela(pagamento, e))
            return false;
    }
    return true;
}

// The result of Le is ignored on purpose of leniency: a child without a row is simply skipped, and
// a field missing from the file leaves the value of the fresh record untouched.
bool CQHGeradorXMLCupomFiscal::LerCupomFiscalParcela(CQHDadosCupomPagamento& pagamento,
                                                     const Elemento* entrada) {
    CQHDadosCupomParcela parcela;
    for (const Elemento* e = entrada->FirstChildElement(); e; e = e->NextSiblingElement())
        camposxml::Le(kCamposParcela, parcela, e);
    pagamento.AdicionaParcela(parcela);
    return true;
}

// Same numbering rule as the instalments, applied to the forms of one payment. Each payment starts
// as a new record, so its forms are expected from 0 again.
bool CQHGeradorXMLCupomFiscal::LerCupomFiscalListaFormasPagto(CQHDadosCupomPagamento& pagamento,
                                                              const Elemento* lista) {
    for (const Elemento* e = lista->FirstChildElement(); e; e = e->NextSiblingElement()) {
        if (!NomeIgual(e, xmlFormaPagto)) continue;
        if (!SeqConfere(e, xmlFormaPagtoSeq, pagamento.GetQuantidadeFormaPagamento()) ||
            !LerCupomFiscalFormaPagto(pagamento, e))
            return false;
    }
    return true;
}

// Mirror of the form entry written by GravarCupomFiscalFormaPagto. The children may come in any
// order, since each is recognised by name. The form joins the payment only once all its lists have
// been accepted, so one bad receipt line far below rejects the form, the payment and the list
// above them.
bool CQHGeradorXMLCupomFiscal::LerCupomFiscalFormaPagto(CQHDadosCupomPagamento& pagamento,
                                                        const Elemento* entrada) {
    CQHDadosCupomFormaPagamento forma;
    for (const Elemento* e = entrada->FirstChildElement(); e; e = e->NextSiblingElement()) {
        if (camposxml::Le(kCamposFormaPagto, forma, e)) continue;
        if (NomeIgual(e, xmlListaIndiceParcela) && !LerCupomFiscalListaIndiceParcela(forma, e))
            return false;
        if (NomeIgual(e, xmlListaTEF) && !LerCupomFiscalListaTEF(forma, e)) return false;
        if (NomeIgual(e, xmlListaCheques) && !LerCupomFiscalListaCheques(forma, e)) return false;
    }
    pagamento.AdicionaFormaPagamento(forma);
    return true;
}

// Index entries are checked against the count in the form being built, which is still a local of
// LerCupomFiscalFormaPagto at this time.
bool CQHGeradorXMLCupomFiscal::LerCupomFiscalListaIndiceParcela(CQHDadosCupomFormaPagamento& forma,
                                                                const Elemento* lista) {
    for (const Elemento* e = lista->FirstChildElement(); e; e = e->NextSiblingElement()) {
        if (!NomeIgual(e, xmlIndiceParcela)) continue;
        if (!SeqConfere(e, xmlIndiceParcelaSeq, forma.GetQuantidadeIndiceParcela()) ||
            !LerCupomFiscalIndiceParcela(forma, e))
            return false;
    }
    return true;
}

// Does not check that the index read refers to an instalment of the payment: the form has no
// access to the payment here, and the instalments may come later in the file.
bool CQHGeradorXMLCupomFiscal::LerCupomFiscalIndiceParcela(CQHDadosCupomFormaPagamento& forma,
                                                           const Elemento* entrada) {
    CQHDadosCupomIndiceParcelaPagto indice;
    for (const Elemento* e = entrada->FirstChildElement(); e; e = e->NextSiblingElement())
        camposxml::Le(kCamposIndiceParcela, indice, e);
    forma.AdicionaIndiceParcela(indice);
    return true;
}

// The list below a payment form; the one below the root has the same element names but goes to
// LerCupomFiscalListaTransacaoAdministrativa, which adds to the coupon instead.
bool CQHGeradorXMLCupomFiscal::LerCupomFiscalListaTEF(CQHDadosCupomFormaPagamento& forma,
                                                      const Elemento* lista) {
    for (const Elemento* e = lista->FirstChildElement(); e; e = e->NextSiblingElement()) {
        if (!NomeIgual(e, xmlTEF)) continue;
        if (!SeqConfere(e, xmlTEFSeq, forma.GetQuantidadeDadosTEF()) ||
            !LerCupomFiscalTEF(forma, e))
            return false;
    }
    return true;
}

// Only the destination is decided here. A transaction that LerDadosTEF refuses is dropped with the
// local record.
bool CQHGeradorXMLCupomFiscal::LerCupomFiscalTEF(CQHDadosCupomFormaPagamento& forma,
                                                 const Elemento* entrada) {
    CQHDadosCupomTEF tef;
    if (!LerDadosTEF(tef, entrada)) return false;
    forma.AdicionaDadosTEF(tef);
    return true;
}

// Cheques follow the same pattern of name filter, Seq check and append, with the count kept by the
// form.
bool CQHGeradorXMLCupomFiscal::LerCupomFiscalListaCheques(CQHDadosCupomFormaPagamento& forma,
                                                          const Elemento* lista) {
    for (const Elemento* e = lista->FirstChildElement(); e; e = e->NextSiblingElement()) {
        if (!NomeIgual(e, xmlCheque)) continue;
        if (!SeqConfere(e, xmlChequeSeq, forma.GetQuantidadeDadosCheque()) ||
            !LerCupomFiscalCheque(forma, e))
            return false;
    }
    return true;
}

// Has no failing path of its own, so a bad cheque list can come only from the numbering checked by
// the caller.
bool CQHGeradorXMLCupomFiscal::LerCupomFiscalCheque(CQHDadosCupomFormaPagamento& forma,
                                                    const Elemento* entrada) {
    CQHDadosCupomCheque cheque;
    for (const Elemento* e = entrada->FirstChildElement(); e; e = e->NextSiblingElement())
        camposxml::Le(kCamposCheque, cheque, e);
    forma.AdicionaDadosCheque(cheque);
    return true;
}

// Checks against the count of administrative transactions in the coupon, which is separate from
// the card transactions of the payment forms; both numberings start at 0.
bool CQHGeradorXMLCupomFiscal::LerCupomFiscalListaTransacaoAdministrativa(CQHDadosCupom& cupom,
                                                                          const Elemento* lista) {
    for (const Elemento* e = lista->FirstChildElement(); e; e = e->NextSiblingElement()) {
        if (!NomeIgual(e, xmlTEF)) continue;
        if (!SeqConfere(e, xmlTEFSeq, cupom.GetQuantidadeTransacaoAdministrativaTEF()) ||
            !LerCupomFiscalTransacaoAdministrativaTEF(cupom, e))
            return false;
    }
    return true;
}

// Counterpart of LerCupomFiscalTEF with the coupon as owner, again adding the record only after a
// full read.
bool CQHGeradorXMLCupomFiscal::LerCupomFiscalTransacaoAdministrativaTEF(CQHDadosCupom& cupom,
                                                                        const Elemento* entrada) {
    CQHDadosCupomTEF tef;
    if (!LerDadosTEF(tef, entrada)) return false;
    cupom.AdicionaTransacaoAdministrativaTEF(tef);
    return true;
}

// Shared reader for both kinds of card transaction. It fills tef as it goes and may leave it
// partly filled on false, so callers pass a fresh record and discard it on failure.
bool CQHGeradorXMLCupomFiscal::LerDadosTEF(CQHDadosCupomTEF& tef, const Elemento* entrada) {
    for (const Elemento* e = entrada->FirstChildElement(); e; e = e->NextSiblingElement()) {
        if (camposxml::Le(kCamposTEF, tef, e)) continue;
        // Starts as true so that a child with an unknown name falls through the chain and is
        // skipped; only a receipt that was recognised and refused ends the read.
        bool ok = true;
        if (NomeIgual(e, xmlViaUnica))
            ok = LerCupomFiscalTEFListaViaUnica(tef, e);
        else if (NomeIgual(e, xmlCupomReduzido))
            ok = LerCupomFiscalTEFListaCupomReduzido(tef, e);
        else if (NomeIgual(e, xmlViaCliente))
            ok = LerCupomFiscalTEFListaViaCliente(tef, e);
        else if (NomeIgual(e, xmlViaEstabelecimento))
            ok = LerCupomFiscalTEFListaViaEstabelecimento(tef, e);
        if (!ok) return false;
    }
    return true;
}

// Joins LeVia to one receipt of the transaction: the first callable gives the expected Seq, the
// second appends. Both must refer to the same receipt, or the count would stand still and the
// second line, Seq 1, would be refused against 0.
bool CQHGeradorXMLCupomFiscal::LerCupomFiscalTEFListaViaUnica(CQHDadosCupomTEF& tef,
                                                              const Elemento* lista) {
    return LeVia(
        lista, xmlViaUnicaLinha, xmlViaUnicaLinhaSeq, [&] { return tef.GetQuantidadeViaUnica(); },
        [&](const Elemento* e) { return LerCupomFiscalTEFViaUnica(tef, e); });
}

// Appends exactly one line, even an empty one, as LeVia needs for its count to advance.
bool CQHGeradorXMLCupomFiscal::LerCupomFiscalTEFViaUnica(CQHDadosCupomTEF& tef,
                                                         const Elemento* linha) {
    tef.AdicionaViaUnica(TextoDe(linha));
    return true;
}

bool CQHGeradorXMLCupomFiscal::LerCupomFiscalTEFListaCupomReduzido(CQHDadosCupomTEF& tef,
                                                                   const Elemento* lista) {
    return LeVia(
        lista, xmlCupomReduzidoLinha, xmlCupomReduzidoLinhaSeq,
        [&] { return tef.GetQuantidadeCupomReduzido(); },
        [&](const Elemento* e) { return LerCupomFiscalTEFCupomReduzido(tef, e); });
}

// Adds to the reduced receipt only, so the counts of the other three texts are not disturbed.
bool CQHGeradorXMLCupomFiscal::LerCupomFiscalTEFCupomReduzido(CQHDadosCupomTEF& tef,
                                                              const Elemento* linha) {
    tef.AdicionaCupomReduzido(TextoDe(linha));
    return true;
}

bool CQHGeradorXMLCupomFiscal::LerCupomFiscalTEFListaViaCliente(CQHDadosCupomTEF& tef,
                                                                const Elemento* lista) {
    return LeVia(
        lista, xmlViaClienteLinha, xmlViaClienteLinhaSeq,
        [&] { return tef.GetQuantidadeViaCliente(); },
        [&](const Elemento* e) { return LerCupomFiscalTEFViaCliente(tef, e); });
}

// The text is passed on without trimming here, as blanks are part of the receipt layout.
bool CQHGeradorXMLCupomFiscal::LerCupomFiscalTEFViaCliente(CQHDadosCupomTEF& tef,
                                                           const Elemento* linha) {
    tef.AdicionaViaCliente(TextoDe(linha));
    return true;
}

bool CQHGeradorXMLCupomFiscal::LerCupomFiscalTEFListaViaEstabelecimento(CQHDadosCupomTEF& tef,
                                                                        const Elemento* lista) {
    return LeVia(
        lista, xmlViaEstabelecimentoLinha, xmlViaEstabelecimentoLinhaSeq,
        [&] { return tef.GetQuantidadeViaEstabelecimento(); },
        [&](const Elemento* e) { return LerCupomFiscalTEFViaEstabelecimento(tef, e); });
}

// Called through LeVia after the Seq was accepted, so the order of calls is the order of the
// lines.
bool CQHGeradorXMLCupomFiscal::LerCupomFiscalTEFViaEstabelecimento(CQHDadosCupomTEF& tef,
                                                                   const Elemento* linha) {
    tef.AdicionaViaEstabelecimento(TextoDe(linha));
    return true;
}
