/*
 * Saves a fiscal coupon to one XML file per serial, reads it back and deletes it, on top of the
 * digest and atomic write of CQHGeradorXML. Field tables pair an XML name with a getter and a
 * setter, so one table drives both the writing and the reading of a record. Saving builds the tree
 * under the root: the coupon's own fields, then a container per list, with numbered entries.
 * Loading walks the root's children, dispatches by name and checks an entry's number against the
 * count already loaded. The Monta methods build parts of the same layout in memory without
 * touching the disk.
 */
#include "vbnucleo/tef/QHGeradorXMLCupomFiscal.h"

#include <strings.h>

#include "plataforma/ArquivoPosix.h"
#include "plataforma/GravacaoAtomica.h"
#include "plataforma/SistemaArquivos.h"
#include "vbnucleo/base/QHCaminhos.h"
#include "vbnucleo/base/QHPastas.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/tef/CamposRegistroXml.h"

using camposxml::De;
using Cupom = CQHDadosCupom;
using Item = CQHDadosCupomItem;
using Lote = CQHDadosCupomItemLote;
using Cliente = CQHDadosCupomDadosCliente;
using Nota = CQHDadosCupomNotaFiscal;
using Espelho = CQHDadosCupomEspelho;
using X = CQHGeradorXMLCupomFiscal;

namespace {

// A row ties an XML name code to the getter used when saving and the setter used when loading. A
// coupon field without a row is neither saved nor restored by this table, and a row whose getter
// and setter belonged to different fields would move a value from one to the other on recovery.
const camposxml::Campo<Cupom> kCamposCF[] = {
    De(X::xmlCFUltimaOperacaoExecutada, &Cupom::GetUltimaOperacaoRealizada,
       &Cupom::SetUltimaOperacaoRealizada),
    De(X::xmlCFVlrDescontoEspecial, &Cupom::GetVlrDescontoEspecial, &Cupom::SetVlrDescontoEspecial),
    De(X::xmlCFDescontoEspecialDigitado, &Cupom::GetDescontoEspecialDigitado,
       &Cupom::SetDescontoEspecialDigitado),
    De(X::xmlCFVlrDescontoCondicaoPgto, &Cupom::GetVlrDescontoCondicaoPgto,
       &Cupom::SetVlrDescontoCondicaoPgto),
    De(X::xmlCFVlrAcrescimosCondicaoPagto, &Cupom::GetVlrAcrescimosCondicaoPagto,
       &Cupom::SetVlrAcrescimosCondicaoPagto),
    De(X::xmlCFVlrTotalDescontosItens, &Cupom::GetVlrTotalDescontosItens,
       &Cupom::SetVlrTotalDescontosItens),
    De(X::xmlCFVlrTotalAcrescimosItens, &Cupom::GetVlrTotalAcrescimosItens,
       &Cupom::SetVlrTotalAcrescimosItens),
    De(X::xmlCFVlrTotalItens, &Cupom::GetVlrTotalItens, &Cupom::SetVlrTotalItens),
    De(X::xmlCFVlrTotalAPagar, &Cupom::GetVlrTotalAPagar, &Cupom::SetVlrTotalAPagar),
    De(X::xmlCFVlrTotalRecebido, &Cupom::GetVlrTotalRecebido, &Cupom::SetVlrTotalRecebido),
    De(X::xmlCFPosicao, &Cupom::GetPosicao, &Cupom::SetPosicao),
    De(X::xmlCFDataPosicao, &Cupom::GetDataPosicao, &Cupom::SetDataPosicao),
    De(X::xmlCFNumeroCOO, &Cupom::GetNumeroCOO, &Cupom::SetNumeroCOO),
    De(X::xmlCFNumeroCCF, &Cupom::GetNumeroCCF, &Cupom::SetNumeroCCF),
    De(X::xmlCFNumeroGNF, &Cupom::GetNumeroGNF, &Cupom::SetNumeroGNF),
    De(X::xmlCFPonteiroEmissorECF, &Cupom::GetPonteiroEmissorECF, &Cupom::SetPonteiroEmissorECF),
    De(X::xmlCFDataMovimentacao, &Cupom::GetDataMovimentacao, &Cupom::SetDataMovimentacao),
    De(X::xmlCFDataEmissao, &Cupom::GetDataEmissao, &Cupom::SetDataEmissao),
    De(X::xmlCFHoraEmissao, &Cupom::GetHoraEmissao, &Cupom::SetHoraEmissao),
    De(X::xmlCFDataGravacao, &Cupom::GetDataGravacao, &Cupom::SetDataGravacao),
    De(X::xmlCFHoraGravacao, &Cupom::GetHoraGravacao, &Cupom::SetHoraGravacao),
    De(X::xmlCFPonteiroCliente, &Cupom::GetPonteiroCliente, &Cupom::SetPonteiroCliente),
    De(X::xmlCFPonteiroVendedor, &Cupom::GetPonteiroVendedor, &Cupom::SetPonteiroVendedor),
    De(X::xmlCFPonteiroFilial, &Cupom::GetPonteiroFilial, &Cupom::SetPonteiroFilial),
    De(X::xmlCFPonteiroTabelaPrecoProduto, &Cupom::GetPonteiroTabelaPrecoProduto,
       &Cupom::SetPonteiroTabelaPrecoProduto),
    De(X::xmlCFPonteiroTabelaPrecoServico, &Cupom::GetPonteiroTabelaPrecoServico,
       &Cupom::SetPonteiroTabelaPrecoServico),
    De(X::xmlCFChavePVDAV, &Cupom::GetChaveCompostaPVDAV, &Cupom::SetChaveCompostaPVDAV),
    De(X::xmlCFNumeroSequencialPVDAV, &Cupom::GetNumeroSequencialPVDAV,
       &Cupom::SetNumeroSequencialPVDAV),
    De(X::xmlCFTipoDescontoDigitado, &Cupom::GetTipoDescontoDigitado,
       &Cupom::SetTipoDescontoDigitado),
    De(X::xmlCFTipoOrigem, &Cupom::GetTipoOrigem, &Cupom::SetTipoOrigem),
    De(X::xmlCFSituacao, &Cupom::GetSituacao, &Cupom::SetSituacao),
    De(X::xmlCFMensagem, &Cupom::GetMensagem, &Cupom::SetMensagem),
    De(X::xmlCFCupomFiscalAberto, &Cupom::GetCupomFiscalAberto, &Cupom::SetCupomFiscalAberto),
    De(X::xmlCFEmissaoConcluidaPVDAV, &Cupom::GetEmissaoConcluidaPVDAV,
       &Cupom::SetEmissaoConcluidaPVDAV),
    De(X::xmlCFNumeroNotaManual, &Cupom::GetNumeroNotaManual, &Cupom::SetNumeroNotaManual),
    De(X::xmlCFDataEmissaoNotaManual, &Cupom::GetDataEmissaoNotaManual,
       &Cupom::SetDataEmissaoNotaManual),
    De(X::xmlCFInfoEquipamento, &Cupom::GetInfoEquipamento, &Cupom::SetInfoEquipamento),
};

// Applied to the direct children of an item entry. The lots have no row because they form a nested
// list, which GravarCupomFiscalLote and LerCupomFiscalListaLotes handle apart.
const camposxml::Campo<Item> kCamposItem[] = {
    De(X::xmlItemQuantidade, &Item::GetQuantidade, &Item::SetQuantidade),
    De(X::xmlItemVlrUnitario, &Item::GetVlrUnitario, &Item::SetVlrUnitario),
    De(X::xmlItemVlrUnitarioIPI, &Item::GetVlrUnitarioIPI, &Item::SetVlrUnitarioIPI),
    De(X::xmlItemVlrDescontoUnitario, &Item::GetVlrDescontoUnitario, &Item::SetVlrDescontoUnitario),
    De(X::xmlItemVlrAcrescimoUnitario, &Item::GetVlrAcrescimoUnitario,
       &Item::SetVlrAcrescimoUnitario),
    De(X::xmlItemVlrTotalItem, &Item::GetVlrTotalItem, &Item::SetVlrTotalItem),
    De(X::xmlItemVlrTotalIPI, &Item::GetVlrTotalIPI, &Item::SetVlrTotalIPI),
    De(X::xmlItemVlrTotalDesconto, &Item::GetVlrTotalDesconto, &Item::SetVlrTotalDesconto),
    De(X::xmlItemVlrTotalAcrescimo, &Item::GetVlrTotalAcrescimo, &Item::SetVlrTotalAcrescimo),
    De(X::xmlItemVlrDescontoRateio, &Item::GetVlrDescontoRateio, &Item::SetVlrDescontoRateio),
    De(X::xmlItemVlrAcrescimoRateio, &Item::GetVlrAcrescimoRateio, &Item::SetVlrAcrescimoRateio),
    De(X::xmlItemVlrFinalItem, &Item::GetVlrFinalItem, &Item::SetVlrFinalItem),
    De(X::xmlItemDescontoUnitarioDigitado, &Item::GetDescontoUnitarioDigitado,
       &Item::SetDescontoUnitarioDigitado),
    De(X::xmlItemAliquota, &Item::GetAliquota, &Item::SetAliquota),
    De(X::xmlItemVlrAliquota, &Item::GetVlrAliquota, &Item::SetVlrAliquota),
    De(X::xmlItemVlrIPI, &Item::GetVlrIPI, &Item::SetVlrIPI),
    De(X::xmlItemFatorIncidenciaPis, &Item::GetFatorIncidenciaPis, &Item::SetFatorIncidenciaPis),
    De(X::xmlItemFatorIncidenciaCofins, &Item::GetFatorIncidenciaCofins,
       &Item::SetFatorIncidenciaCofins),
    De(X::xmlItemFatorIncidenciaDiferidaPis, &Item::GetFatorIncidenciaDiferidaPis,
       &Item::SetFatorIncidenciaDiferidaPis),
    De(X::xmlItemFatorIncidenciaDiferidaCofins, &Item::GetFatorIncidenciaDiferidaCofins,
       &Item::SetFatorIncidenciaDiferidaCofins),
    De(X::xmlItemNumeroItem, &Item::GetNumeroItem, &Item::SetNumeroItem),
    De(X::xmlItemPonteiroProdutoServicoChave, &Item::GetPonteiroProdutoServicoChave,
       &Item::SetPonteiroProdutoServicoChave),
    De(X::xmlItemCstPis, &Item::GetCstPis, &Item::SetCstPis),
    De(X::xmlItemCstCofins, &Item::GetCstCofins, &Item::SetCstCofins),
    De(X::xmlItemCstDiferidaPis, &Item::GetCstDiferidaPis, &Item::SetCstDiferidaPis),
    De(X::xmlItemCstDiferidaCofins, &Item::GetCstDiferidaCofins, &Item::SetCstDiferidaCofins),
    De(X::xmlItemCodigoAliquota, &Item::GetCodigoAliquota, &Item::SetCodigoAliquota),
    De(X::xmlItemCodigoSituacaoTributaria, &Item::GetCodigoSituacaoTributaria,
       &Item::SetCodigoSituacaoTributaria),
    De(X::xmlItemCodigoCFOP, &Item::GetCodigoCFOP, &Item::SetCodigoCFOP),
    De(X::xmlItemTipoAliquota, &Item::GetTipoAliquota, &Item::SetTipoAliquota),
    De(X::xmlItemSituacaoItem, &Item::GetSituacaoItem, &Item::SetSituacaoItem),
    De(X::xmlItemTipoDescontoDigitado, &Item::GetTipoDescontoDigitado,
       &Item::SetTipoDescontoDigitado),
    De(X::xmlItemTipoProdutoServico, &Item::GetTipoProdutoServico, &Item::SetTipoProdutoServico),
    De(X::xmlItemCasasDecimaisValorUnitario, &Item::GetCasasDecimaisValorUnitario,
       &Item::SetCasasDecimaisValorUnitario),
    De(X::xmlItemIndicadorIAT, &Item::GetIndicadorIAT, &Item::SetIndicadorIAT),
    De(X::xmlItemSituacaoTributaria, &Item::GetSituacaoTributaria, &Item::SetSituacaoTributaria),
    De(X::xmlItemComplemento, &Item::GetComplemento, &Item::SetComplemento),
    De(X::xmlItemPonteiroVelmoContaContabilSPED, &Item::GetPonteiroVelmoContaContabilSPED,
       &Item::SetPonteiroVelmoContaContabilSPED),
    De(X::xmlItemPonteiroVelmoSituacaoTributaria, &Item::GetPonteiroVelmoSituacaoTributaria,
       &Item::SetPonteiroVelmoSituacaoTributaria),
    De(X::xmlItemPonteiroVelmoCFOP, &Item::GetPonteiroVelmoCFOP, &Item::SetPonteiroVelmoCFOP),
    De(X::xmlItemPonteiroVelmoCSOSN, &Item::GetPonteiroVelmoCSOSN, &Item::SetPonteiroVelmoCSOSN),
    De(X::xmlItemPonteiroVelmoNaturezaReceita, &Item::GetPonteiroVelmoNaturezaReceita,
       &Item::SetPonteiroVelmoNaturezaReceita),
    De(X::xmlItemPonteiroTabelaPreco, &Item::GetPonteiroTabelaPreco, &Item::SetPonteiroTabelaPreco),
    De(X::xmlItemCodigoCSOSN, &Item::GetCodigoCSOSN, &Item::SetCodigoCSOSN),
    De(X::xmlItemCodigoTipoItem, &Item::GetCodigoTipoItem, &Item::SetCodigoTipoItem),
    De(X::xmlItemCodigoTributacaoSaidaIPI, &Item::GetCodigoTributacaoSaidaIPI,
       &Item::SetCodigoTributacaoSaidaIPI),
};

// Fields of one lot inside an item. Le is given one element at a time, so a lot's fields may stand
// in any order in the file.
const camposxml::Campo<Lote> kCamposLote[] = {
    De(X::xmlLotePonteiroLocalArmazenagem, &Lote::GetPonteiroLocalArmazenagem,
       &Lote::SetPonteiroLocalArmazenagem),
    De(X::xmlLotePonteiroLoteES, &Lote::GetPonteiroLoteES, &Lote::SetPonteiroLoteES),
    De(X::xmlLotePonteiroVolumeES, &Lote::GetPonteiroVolumeES, &Lote::SetPonteiroVolumeES),
    De(X::xmlLotePonteiroForLote, &Lote::GetPonteiroForLote, &Lote::SetPonteiroForLote),
    De(X::xmlLoteTipoProducao, &Lote::GetTipoProducao, &Lote::SetTipoProducao),
    De(X::xmlLoteConteudoImportado, &Lote::GetConteudoImportado, &Lote::SetConteudoImportado),
    De(X::xmlLotePIUnitario, &Lote::GetPIUnitario, &Lote::SetPIUnitario),
    De(X::xmlLotePonteiroVelmoControleFCI, &Lote::GetPonteiroVelmoControleFCI,
       &Lote::SetPonteiroVelmoControleFCI),
};

// The item table has a Complemento field as well. The two do not mix, because a table is applied
// just to the children of its own kind of entry.
const camposxml::Campo<Cliente> kCamposCliente[] = {
    De(X::xmlClienteCpfCnpj, &Cliente::GetCpfCnpj, &Cliente::SetCpfCnpj),
    De(X::xmlClienteUF, &Cliente::GetUF, &Cliente::SetUF),
    De(X::xmlClienteNumero, &Cliente::GetNumero, &Cliente::SetNumero),
    De(X::xmlClienteTipoPessoa, &Cliente::GetTipoPessoa, &Cliente::SetTipoPessoa),
    De(X::xmlClienteExterior, &Cliente::GetExterior, &Cliente::SetExterior),
    De(X::xmlClienteNomeCliente, &Cliente::GetNomeCliente, &Cliente::SetNomeCliente),
    De(X::xmlClienteEnderecoCliente, &Cliente::GetEnderecoCliente, &Cliente::SetEnderecoCliente),
    De(X::xmlClienteBairroCliente, &Cliente::GetBairroCliente, &Cliente::SetBairroCliente),
    De(X::xmlClienteComplemento, &Cliente::GetComplementoCliente, &Cliente::SetComplementoCliente),
    De(X::xmlClienteMunicipioCliente, &Cliente::GetMunicipioCliente, &Cliente::SetMunicipioCliente),
};

// A note is saved by its composite key alone; anything else the object holds after loading comes
// from its constructor.
const camposxml::Campo<Nota> kCamposNotaFiscal[] = {
    De(X::xmlNotaFiscalChaveNotaFiscal, &Nota::GetChaveCompostaIntegracao,
       &Nota::SetChaveCompostaIntegracao),
};

// The entry's position is not a row here: it is kept in the sequence attribute that NovaEntrada
// adds.
const camposxml::Campo<Espelho> kCamposEspelho[] = {
    De(X::xmlItemEspelhoIndiceItem, &Espelho::GetIndiceItem, &Espelho::SetIndiceItem),
    De(X::xmlItemEspelhoTipoMovimentacao, &Espelho::GetTipoMovimentacao,
       &Espelho::SetTipoMovimentacao),
};

// Decision 5 of the platform: the serial becomes part of a path.
bool SerialValido(const std::string& serial) { return CodigoEmpresaValido(serial); }

}  // namespace

// The cases come from CampoXml.def: a CAMPO_XML line there becomes one case that returns its name,
// and the middle argument is ignored here. Two lines whose codes have the same value would be a
// duplicate case and would not compile. A code outside the list gives an empty string, not null,
// so the result can be passed on as a C string without a test.
const char* CQHGeradorXMLCupomFiscal::NomeCampoXml(CampoXml codigo) {
    switch (codigo) {
// Defined for this include and removed right after it, so that another include of the list can
// give the macro a different body.
#define CAMPO_XML(enumerador, valor, nome) \
    case enumerador:                       \
        return nome;
#include "vbnucleo/tef/CampoXml.def"
#undef CAMPO_XML
    }
    return "";
}

std::string CQHGeradorXMLCupomFiscal::GetCampoXml(CampoXml codigo) { return NomeCampoXml(codigo); }

// An empty result means that the serial was refused; saving, loading and deleting test for it
// before they touch the disk. An accepted serial ABC would give a file called QHABC.xml in the
// installation folder.
std::string CQHGeradorXMLCupomFiscal::GetNomeArquivo(const std::string& serial) {
    if (!SerialValido(serial)) return {};
    return ConcatenaCaminho("QH" + serial + ".xml", GetPastaInstalacao({}, PRODUTO_PAF));
}

bool CQHGeradorXMLCupomFiscal::GravarCupomFiscal(const std::string& serial,
                                                 const CQHDadosCupom* cupom) {
    const std::string caminho = GetNomeArquivo(serial);
    // Tested before IniciarDocumento, so a refused call leaves the document held by this object as
    // it was.
    if (caminho.empty() || !cupom) return false;
    Elemento* raiz = nullptr;
    IniciarDocumento(NomeCampoXml(xmlRaiz), &raiz);
    // The whole tree is built in memory first. A failure here returns before GravarArquivo, so the
    // file saved earlier stays in place.
    if (!GravaCupomFiscal(*cupom, raiz)) return false;
    return GravarArquivo(caminho);
}

bool CQHGeradorXMLCupomFiscal::LerCupomFiscal(const std::string& serial, CQHDadosCupom* cupom) {
    if (!cupom) return false;
    // Cleared before the serial is checked, so a refused serial or an unreadable file does not
    // leave the caller's old data in the coupon. The list counts must also be back at 0 here,
    // since SeqConfere expects the first entry of a list to match them.
    cupom->Limpar();
    const std::string caminho = GetNomeArquivo(serial);
    if (caminho.empty()) return false;
    Elemento* raiz = nullptr;
    // Two outcomes part here: a damaged file returns false, while a missing one returns true with
    // raiz still null.
    if (!LerArquivo(caminho, &raiz)) return false;
    if (!raiz) return true;  // no file: the cleared coupon
    // Sections are matched by name, so their order in the file is free and one with an unknown
    // name is skipped. If the item list appeared twice, the second would have to go on numbering
    // where the first stopped, for example at 2 after entries 0 and 1.
    for (const Elemento* e = raiz->FirstChildElement(); e; e = e->NextSiblingElement()) {
        bool ok = true;
        if (NomeIgual(e, xmlCF))
            ok = LerCupomFiscal(*cupom, e);
        else if (NomeIgual(e, xmlListaItens))
            ok = LerCupomFiscalListaItens(*cupom, e);
        else if (NomeIgual(e, xmlListaPagamentos))
            ok = LerCupomFiscalListaPagamentos(*cupom, e);
        else if (NomeIgual(e, xmlListaClientes))
            ok = LerCupomFiscalListaClientes(*cupom, e);
        else if (NomeIgual(e, xmlListaNotasFiscais))
            ok = LerCupomFiscalListaNotasFiscais(*cupom, e);
        else if (NomeIgual(e, xmlListaItensEspelho))
            ok = LerCupomFiscalListaItensEspelho(*cupom, e);
        else if (NomeIgual(e, xmlListaTEF))
            ok = LerCupomFiscalListaTransacaoAdministrativa(*cupom, e);
        // The coupon may already hold sections read before the failing one, so its content counts
        // just when the method returns true.
        if (!ok) return false;
    }
    return true;
}

bool CQHGeradorXMLCupomFiscal::RemoveCupomFiscal(const std::string& serial) {
    const std::string caminho = GetNomeArquivo(serial);
    if (caminho.empty()) return false;
    // Done before the existence test, so temporaries of an interrupted save are cleared even when
    // the coupon file itself was never put in place.
    gravacao::RemoveTemporarios(caminho);
    // Nothing to delete counts as done, which lets a caller repeat the removal.
    if (!ArquivoPosix::Existe(caminho)) return true;
    const int erro = sistemaarquivos::RemoveArquivo(caminho);
    // If the delete reports an error but the path is gone, for instance because another process
    // removed it in between, the goal is met and the result is true.
    return erro == 0 || !ArquivoPosix::Existe(caminho);
}

// Ignores letter case, like the name check in RemoverMD5. elemento must not be null; the loops
// that call this pass elements they have just tested.
bool CQHGeradorXMLCupomFiscal::NomeIgual(const Elemento* elemento, CampoXml codigo) {
    return strcasecmp(elemento->Name(), NomeCampoXml(codigo)) == 0;
}

// Lists call this before looking at their entries, so a list without entries still appears in the
// file as an empty element.
tinyxml2::XMLElement* CQHGeradorXMLCupomFiscal::NovoContainer(CampoXml container, Elemento* pai) {
    Elemento* e = nullptr;
    AdicionarElemento(NomeCampoXml(container), pai, &e);
    return e;
}

// indice is the entry's position counted from 0. It is stored as an attribute so that SeqConfere
// can notice a gap, a repeat or a swap when the file is loaded.
tinyxml2::XMLElement* CQHGeradorXMLCupomFiscal::NovaEntrada(CampoXml entrada, CampoXml seq,
                                                            int indice, Elemento* container) {
    Elemento* e = nullptr;
    AdicionarElemento(NomeCampoXml(entrada), container, &e);
    AdicionarAtributo(NomeCampoXml(seq), static_cast<uint32_t>(indice), e);
    return e;
}

// quantidade is how many entries of this kind are already loaded, which is the number the next one
// must carry. With 0, 1 and 3 in the file, the third entry is checked against 2 and refused. A
// missing attribute is refused as well: GetValorAtributo returns false, so the initial 0 in valor
// is not compared and cannot pass for a first entry.
bool CQHGeradorXMLCupomFiscal::SeqConfere(const Elemento* entrada, CampoXml seq, int quantidade) {
    int32_t valor = 0;
    return GetValorAtributo(entrada, NomeCampoXml(seq), valor) && valor == quantidade;
}

// Fixes the order of the root's children: coupon fields, items, payments, clients, notes, mirror
// items, administrative transactions. With listas false the item and mirror containers are still
// created in their places but stay empty, so the layout is the same and MontaSemItens can hand
// them out.
bool CQHGeradorXMLCupomFiscal::GravaCupomFiscal(const CQHDadosCupom& cupom, Elemento* raiz,
                                                bool listas) {
    camposxml::Grava(*this, kCamposCF, cupom, NovoContainer(xmlCF, raiz));
    // In the second branch NovoContainer is called for its effect; the comparison just turns its
    // result into a bool. The first section that fails ends the method through the short-circuit
    // tests below.
    const bool ok =
        listas ? GravaCupomFiscalItem(cupom, raiz) : NovoContainer(xmlListaItens, raiz) != nullptr;
    if (!ok || !GravarCupomFiscalPagamento(cupom, raiz) || !GravarCupomFiscalCliente(cupom, raiz) ||
        !GravarCupomFiscalNotaFiscal(cupom, raiz))
        return false;
    const bool espelho = listas ? GravarCupomFiscalEspelhoItem(cupom, raiz)
                                : NovoContainer(xmlListaItensEspelho, raiz) != nullptr;
    return espelho && GravarCupomFiscalTransacaoAdministrativa(cupom, raiz);
}

bool CQHGeradorXMLCupomFiscal::GravaCupomFiscalItem(const CQHDadosCupom& cupom, Elemento* raiz) {
    Elemento* lista = NovoContainer(xmlListaItens, raiz);
    for (int i = 0; i < cupom.GetQuantidadeItem(); ++i) {
        // GravaEntradaItem returns null on failure, so its pointer serves as the success test; one
        // failed item fails the whole coupon.
        if (!GravaEntradaItem(cupom.GetRefItem(i), i, lista)) return false;
    }
    return true;
}

// Shared by the full save and MontaItem, so an item built alone has the same form as one in the
// file. The lot list goes in after the fields and is the entry's last child.
tinyxml2::XMLElement* CQHGeradorXMLCupomFiscal::GravaEntradaItem(const CQHDadosCupomItem& item,
                                                                 int indice, Elemento* lista) {
    Elemento* entrada = NovaEntrada(xmlItem, xmlItemSeq, indice, lista);
    camposxml::Grava(*this, kCamposItem, item, entrada);
    return GravarCupomFiscalLote(item, entrada) ? entrada : nullptr;
}

// Starts a new document, so elements returned by an earlier Monta call on this object are no
// longer valid. The root and the two list pointers belong to this object and last until its
// document is cleared or destroyed. On failure the list pointers are not set.
tinyxml2::XMLElement* CQHGeradorXMLCupomFiscal::MontaSemItens(const CQHDadosCupom& cupom,
                                                              Elemento** listaItens,
                                                              Elemento** listaEspelho) {
    Elemento* raiz = nullptr;
    IniciarDocumento(NomeCampoXml(xmlRaiz), &raiz);
    if (!GravaCupomFiscal(cupom, raiz, false)) return nullptr;
    // Both containers exist by now, because GravaCupomFiscal creates them even with listas false;
    // they are found under the same names they were created with.
    if (listaItens) *listaItens = raiz->FirstChildElement(NomeCampoXml(xmlListaItens));
    if (listaEspelho) *listaEspelho = raiz->FirstChildElement(NomeCampoXml(xmlListaItensEspelho));
    return raiz;
}

// Returns the item entry, not the root. It is alone in its list but still carries the given
// indice: with 2, its sequence attribute is 2, just as in the full document.
tinyxml2::XMLElement* CQHGeradorXMLCupomFiscal::MontaItem(const CQHDadosCupomItem& item,
                                                          int indice) {
    Elemento* raiz = nullptr;
    IniciarDocumento(NomeCampoXml(xmlRaiz), &raiz);
    return GravaEntradaItem(item, indice, NovoContainer(xmlListaItens, raiz));
}

// Returns the mirror entry, not the root. It too begins with a fresh document, so on the same
// object an entry from MontaItem must be used up before this call frees it.
tinyxml2::XMLElement* CQHGeradorXMLCupomFiscal::MontaEspelho(const CQHDadosCupomEspelho& espelho,
                                                             int indice) {
    Elemento* raiz = nullptr;
    IniciarDocumento(NomeCampoXml(xmlRaiz), &raiz);
    return GravaEntradaEspelho(espelho, indice, NovoContainer(xmlListaItensEspelho, raiz));
}

// The container hangs on the item entry, not on the root, and the numbering starts again for each
// item: two items with two lots each both hold lots 0 and 1.
bool CQHGeradorXMLCupomFiscal::GravarCupomFiscalLote(const CQHDadosCupomItem& item,
                                                     Elemento* entrada) {
    Elemento* lista = NovoContainer(xmlListaLotes, entrada);
    // NovaEntrada runs as an argument, so the entry is created and linked into lista before Grava
    // fills it.
    for (int i = 0; i < item.GetQuantidadeLote(); ++i)
        camposxml::Grava(*this, kCamposLote, item.GetRefLote(i),
                         NovaEntrada(xmlLote, xmlLoteSeq, i, lista));
    return true;
}

// No step here reports a failure, so the result is true; the bool lets GravaCupomFiscal chain this
// section with the others.
bool CQHGeradorXMLCupomFiscal::GravarCupomFiscalCliente(const CQHDadosCupom& cupom,
                                                        Elemento* raiz) {
    Elemento* lista = NovoContainer(xmlListaClientes, raiz);
    for (int i = 0; i < cupom.GetQuantidadeCliente(); ++i)
        camposxml::Grava(*this, kCamposCliente, cupom.GetRefCliente(i),
                         NovaEntrada(xmlCliente, xmlClienteSeq, i, lista));
    return true;
}

bool CQHGeradorXMLCupomFiscal::GravarCupomFiscalNotaFiscal(const CQHDadosCupom& cupom,
                                                           Elemento* raiz) {
    Elemento* lista = NovoContainer(xmlListaNotasFiscais, raiz);
    // i is both the index read from the coupon and the sequence number written, which keeps the
    // order in the file equal to the order in the coupon.
    for (int i = 0; i < cupom.GetQuantidadeNotaFiscal(); ++i)
        camposxml::Grava(*this, kCamposNotaFiscal, cupom.GetRefNotaFiscal(i),
                         NovaEntrada(xmlNotaFiscal, xmlNotaFiscalSeq, i, lista));
    return true;
}

bool CQHGeradorXMLCupomFiscal::GravarCupomFiscalEspelhoItem(const CQHDadosCupom& cupom,
                                                            Elemento* raiz) {
    Elemento* lista = NovoContainer(xmlListaItensEspelho, raiz);
    // The returned pointer is not tested, unlike that of GravaEntradaItem, because a mirror entry
    // has no nested list that could fail.
    for (int i = 0; i < cupom.GetQuantidadeItemEspelho(); ++i)
        GravaEntradaEspelho(cupom.GetRefItemEspelho(i), i, lista);
    return true;
}

// Serves both the full save and MontaEspelho, so a change to the entry's form reaches the two
// together.
tinyxml2::XMLElement* CQHGeradorXMLCupomFiscal::GravaEntradaEspelho(
    const CQHDadosCupomEspelho& espelho, int indice, Elemento* lista) {
    Elemento* entrada = NovaEntrada(xmlItemEspelho, xmlItemEspelhoSeq, indice, lista);
    camposxml::Grava(*this, kCamposEspelho, espelho, entrada);
    return entrada;
}

// Offers the children one by one to the table. The result of Le is ignored, so an unknown field is
// skipped, and a field missing from the file keeps the value the coupon had after Limpar.
bool CQHGeradorXMLCupomFiscal::LerCupomFiscal(CQHDadosCupom& cupom, const Elemento* cf) {
    for (const Elemento* e = cf->FirstChildElement(); e; e = e->NextSiblingElement())
        camposxml::Le(kCamposCF, cupom, e);
    return true;
}

bool CQHGeradorXMLCupomFiscal::LerCupomFiscalListaItens(CQHDadosCupom& cupom,
                                                        const Elemento* lista) {
    for (const Elemento* e = lista->FirstChildElement(); e; e = e->NextSiblingElement()) {
        // A child with another name is passed over before the sequence check, so it does not
        // disturb the numbering.
        if (!NomeIgual(e, xmlItem)) continue;
        // The number must be compared before LerCupomFiscalItem adds the entry and the count moves
        // on: the first entry is checked as 0 against 0, the second as 1 against 1. The other list
        // readers below follow the same order.
        if (!SeqConfere(e, xmlItemSeq, cupom.GetQuantidadeItem()) || !LerCupomFiscalItem(cupom, e))
            return false;
    }
    return true;
}

// The item is built in a local object and added after its children were read. If a lot is refused,
// the method returns before AdicionaItem, so the coupon does not receive a half-read item.
bool CQHGeradorXMLCupomFiscal::LerCupomFiscalItem(CQHDadosCupom& cupom, const Elemento* entrada) {
    CQHDadosCupomItem item;
    for (const Elemento* e = entrada->FirstChildElement(); e; e = e->NextSiblingElement()) {
        // A child that Le takes is a plain field. One it does not take may still be the lot list,
        // and anything else is ignored.
        if (camposxml::Le(kCamposItem, item, e)) continue;
        if (NomeIgual(e, xmlListaLotes) && !LerCupomFiscalListaLotes(item, e)) return false;
    }
    cupom.AdicionaItem(item);
    return true;
}

// Compares with the count of the item being read, not with one for the whole coupon. Lots are
// numbered from 0 within each item, so a shared count would refuse the first lot of the second
// item once the first item had lots.
bool CQHGeradorXMLCupomFiscal::LerCupomFiscalListaLotes(CQHDadosCupomItem& item,
                                                        const Elemento* lista) {
    for (const Elemento* e = lista->FirstChildElement(); e; e = e->NextSiblingElement()) {
        if (!NomeIgual(e, xmlLote)) continue;
        if (!SeqConfere(e, xmlLoteSeq, item.GetQuantidadeLote()) || !LerCupomFiscalLote(item, e))
            return false;
    }
    return true;
}

// A lot with missing fields is still added, with its constructor's values in those fields, so the
// count stays in step with the sequence numbers.
bool CQHGeradorXMLCupomFiscal::LerCupomFiscalLote(CQHDadosCupomItem& item,
                                                  const Elemento* entrada) {
    CQHDadosCupomItemLote lote;
    for (const Elemento* e = entrada->FirstChildElement(); e; e = e->NextSiblingElement())
        camposxml::Le(kCamposLote, lote, e);
    item.AdicionaLote(lote);
    return true;
}

// A refused entry ends the whole load through the result check in LerCupomFiscal, although the
// clients added before it remain in the coupon.
bool CQHGeradorXMLCupomFiscal::LerCupomFiscalListaClientes(CQHDadosCupom& cupom,
                                                           const Elemento* lista) {
    for (const Elemento* e = lista->FirstChildElement(); e; e = e->NextSiblingElement()) {
        if (!NomeIgual(e, xmlCliente)) continue;
        if (!SeqConfere(e, xmlClienteSeq, cupom.GetQuantidadeCliente()) ||
            !LerCupomFiscalCliente(cupom, e))
            return false;
    }
    return true;
}

bool CQHGeradorXMLCupomFiscal::LerCupomFiscalCliente(CQHDadosCupom& cupom,
                                                     const Elemento* entrada) {
    CQHDadosCupomDadosCliente cliente;
    for (const Elemento* e = entrada->FirstChildElement(); e; e = e->NextSiblingElement())
        camposxml::Le(kCamposCliente, cliente, e);
    // Added even when no child matched a row: leaving such a client out would make the next
    // sequence number fail its check.
    cupom.AdicionaCliente(cliente);
    return true;
}

// An empty list skips the loop and succeeds. That is the normal case for a coupon without notes,
// since saving creates the container anyway.
bool CQHGeradorXMLCupomFiscal::LerCupomFiscalListaNotasFiscais(CQHDadosCupom& cupom,
                                                               const Elemento* lista) {
    for (const Elemento* e = lista->FirstChildElement(); e; e = e->NextSiblingElement()) {
        if (!NomeIgual(e, xmlNotaFiscal)) continue;
        if (!SeqConfere(e, xmlNotaFiscalSeq, cupom.GetQuantidadeNotaFiscal()) ||
            !LerCupomFiscalNotaFiscal(cupom, e))
            return false;
    }
    return true;
}

// Just the composite key has a row, so other children of the entry are passed over without an
// error.
bool CQHGeradorXMLCupomFiscal::LerCupomFiscalNotaFiscal(CQHDadosCupom& cupom,
                                                        const Elemento* entrada) {
    CQHDadosCupomNotaFiscal nota;
    for (const Elemento* e = entrada->FirstChildElement(); e; e = e->NextSiblingElement())
        camposxml::Le(kCamposNotaFiscal, nota, e);
    cupom.AdicionaNotaFiscal(nota);
    return true;
}

// Mirror entries are checked against their own count, separate from that of the items, so both
// lists number from 0. The two lists are not compared with each other here.
bool CQHGeradorXMLCupomFiscal::LerCupomFiscalListaItensEspelho(CQHDadosCupom& cupom,
                                                               const Elemento* lista) {
    for (const Elemento* e = lista->FirstChildElement(); e; e = e->NextSiblingElement()) {
        if (!NomeIgual(e, xmlItemEspelho)) continue;
        if (!SeqConfere(e, xmlItemEspelhoSeq, cupom.GetQuantidadeItemEspelho()) ||
            !LerCupomFiscalItemEspelho(cupom, e))
            return false;
    }
    return true;
}

// Nothing in here can refuse the entry; the sequence check in the calling loop is the one test it
// has to pass before it is added.
bool CQHGeradorXMLCupomFiscal::LerCupomFiscalItemEspelho(CQHDadosCupom& cupom,
                                                         const Elemento* entrada) {
    CQHDadosCupomEspelho espelho;
    for (const Elemento* e = entrada->FirstChildElement(); e; e = e->NextSiblingElement())
        camposxml::Le(kCamposEspelho, espelho, e);
    cupom.AdicionaItemEspelho(espelho);
    return true;
}
