#pragma once
// The recovery file of the open coupon: the whole CQHDadosCupom with every
// list, in "QH<serial>.xml" of the installation folder, rewritten whole at
// every step of the sale and removed when the coupon is stored or dropped.
// The file holds personal and card data: nothing here traces its content.
// Create one object per call.

#include <cstdint>
#include <string>

#include "vbnucleo/tef/QHGeradorXML.h"

class CQHDadosCupom;
class CQHDadosCupomEspelho;
class CQHDadosCupomItem;
class CQHDadosCupomPagamento;
class CQHDadosCupomFormaPagamento;
class CQHDadosCupomTEF;

class CQHGeradorXMLCupomFiscal : public CQHGeradorXML {
public:
    // The element codes; several share one name ("Seq", "Linha").
    enum CampoXml : int32_t {
#define CAMPO_XML(enumerador, codigo, nome) enumerador = codigo,
#include "vbnucleo/tef/CampoXml.def"
#undef CAMPO_XML
    };

    CQHGeradorXMLCupomFiscal() = default;
    ~CQHGeradorXMLCupomFiscal() override = default;

    // Replaces the file of serial with the coupon (only read). False, with
    // the file untouched, when the digest or the write fails or the serial is
    // not 1 to 23 letters, digits, "_" or "-".
    bool GravarCupomFiscal(const std::string& serial, const CQHDadosCupom* cupom);
    // Clears the coupon and fills it from the file; true with a cleared
    // coupon when there is no file. On false the coupon holds what was read
    // before the failure and must not be used.
    bool LerCupomFiscal(const std::string& serial, CQHDadosCupom* cupom);
    // True when the file is gone afterwards (or never was).
    bool RemoveCupomFiscal(const std::string& serial);

    // The element name of a code; empty for a code outside the table.
    static std::string GetCampoXml(CampoXml codigo);
    // The same name as a literal ("" outside the table).
    static const char* NomeCampoXml(CampoXml codigo);
    // The full path of serial's file; empty for a refused serial.
    static std::string GetNomeArquivo(const std::string& serial);

    // The trees a writer that keeps its printed entries between writes
    // (CQHGravadorXMLCupomFiscal) prints the file from, each replacing this
    // object's document: the coupon's tree with the two lists that grow with
    // the sale, "ListaItens" and the items' mirror, left empty (returned in
    // listaItens and listaEspelho), and a tree holding the one entry of index
    // indice of either list. Each returns the element to print (the root, the
    // entry), null when a writer failed.
    tinyxml2::XMLElement* MontaSemItens(const CQHDadosCupom& cupom,
                                        tinyxml2::XMLElement** listaItens,
                                        tinyxml2::XMLElement** listaEspelho);
    tinyxml2::XMLElement* MontaItem(const CQHDadosCupomItem& item, int indice);
    tinyxml2::XMLElement* MontaEspelho(const CQHDadosCupomEspelho& espelho, int indice);

private:
    using Elemento = tinyxml2::XMLElement;

    bool GravaCupomFiscal(const CQHDadosCupom& cupom, Elemento* raiz, bool listas = true);
    bool GravaCupomFiscalItem(const CQHDadosCupom& cupom, Elemento* raiz);
    Elemento* GravaEntradaItem(const CQHDadosCupomItem& item, int indice, Elemento* lista);
    bool GravarCupomFiscalLote(const CQHDadosCupomItem& item, Elemento* entrada);
    bool GravarCupomFiscalCliente(const CQHDadosCupom& cupom, Elemento* raiz);
    bool GravarCupomFiscalNotaFiscal(const CQHDadosCupom& cupom, Elemento* raiz);
    bool GravarCupomFiscalEspelhoItem(const CQHDadosCupom& cupom, Elemento* raiz);
    Elemento* GravaEntradaEspelho(const CQHDadosCupomEspelho& espelho, int indice,
                                  Elemento* lista);

    bool LerCupomFiscal(CQHDadosCupom& cupom, const Elemento* cf);
    bool LerCupomFiscalListaItens(CQHDadosCupom& cupom, const Elemento* lista);
    bool LerCupomFiscalItem(CQHDadosCupom& cupom, const Elemento* entrada);
    bool LerCupomFiscalListaLotes(CQHDadosCupomItem& item, const Elemento* lista);
    bool LerCupomFiscalLote(CQHDadosCupomItem& item, const Elemento* entrada);
    bool LerCupomFiscalListaClientes(CQHDadosCupom& cupom, const Elemento* lista);
    bool LerCupomFiscalCliente(CQHDadosCupom& cupom, const Elemento* entrada);
    bool LerCupomFiscalListaNotasFiscais(CQHDadosCupom& cupom, const Elemento* lista);
    bool LerCupomFiscalNotaFiscal(CQHDadosCupom& cupom, const Elemento* entrada);
    bool LerCupomFiscalListaItensEspelho(CQHDadosCupom& cupom, const Elemento* lista);
    bool LerCupomFiscalItemEspelho(CQHDadosCupom& cupom, const Elemento* entrada);

    // Payments and card transactions (QHGeradorXMLCupomFiscalPagamento.cpp).
    bool GravarCupomFiscalPagamento(const CQHDadosCupom& cupom, Elemento* raiz);
    bool GravarCupomFiscalParcela(const CQHDadosCupomPagamento& pagamento, Elemento* entrada);
    bool GravarCupomFiscalFormaPagto(const CQHDadosCupomPagamento& pagamento, Elemento* entrada);
    bool GravarCupomFiscalIndiceParcela(const CQHDadosCupomFormaPagamento& forma,
                                        Elemento* entrada);
    bool GravarCupomFiscalTEF(const CQHDadosCupomFormaPagamento& forma, Elemento* entrada);
    bool GravarCupomFiscalCheque(const CQHDadosCupomFormaPagamento& forma, Elemento* entrada);
    bool GravarCupomFiscalTransacaoAdministrativa(const CQHDadosCupom& cupom, Elemento* raiz);
    bool GravarDadosTEF(const CQHDadosCupomTEF& tef, Elemento* entrada);
    bool GravarCupomFiscalTEFViaUnica(const CQHDadosCupomTEF& tef, Elemento* entrada);
    bool GravarCupomFiscalTEFCupomReduzido(const CQHDadosCupomTEF& tef, Elemento* entrada);
    bool GravarCupomFiscalTEFViaCliente(const CQHDadosCupomTEF& tef, Elemento* entrada);
    bool GravarCupomFiscalTEFViaEstabelecimento(const CQHDadosCupomTEF& tef, Elemento* entrada);

    bool LerCupomFiscalListaPagamentos(CQHDadosCupom& cupom, const Elemento* lista);
    bool LerCupomFiscalPagamento(CQHDadosCupom& cupom, const Elemento* entrada);
    bool LerCupomFiscalListaParcelas(CQHDadosCupomPagamento& pagamento, const Elemento* lista);
    bool LerCupomFiscalParcela(CQHDadosCupomPagamento& pagamento, const Elemento* entrada);
    bool LerCupomFiscalListaFormasPagto(CQHDadosCupomPagamento& pagamento, const Elemento* lista);
    bool LerCupomFiscalFormaPagto(CQHDadosCupomPagamento& pagamento, const Elemento* entrada);
    bool LerCupomFiscalListaIndiceParcela(CQHDadosCupomFormaPagamento& forma,
                                          const Elemento* lista);
    bool LerCupomFiscalIndiceParcela(CQHDadosCupomFormaPagamento& forma, const Elemento* entrada);
    bool LerCupomFiscalListaTEF(CQHDadosCupomFormaPagamento& forma, const Elemento* lista);
    bool LerCupomFiscalTEF(CQHDadosCupomFormaPagamento& forma, const Elemento* entrada);
    bool LerCupomFiscalListaCheques(CQHDadosCupomFormaPagamento& forma, const Elemento* lista);
    bool LerCupomFiscalCheque(CQHDadosCupomFormaPagamento& forma, const Elemento* entrada);
    bool LerCupomFiscalListaTransacaoAdministrativa(CQHDadosCupom& cupom, const Elemento* lista);
    bool LerCupomFiscalTransacaoAdministrativaTEF(CQHDadosCupom& cupom, const Elemento* entrada);
    bool LerDadosTEF(CQHDadosCupomTEF& tef, const Elemento* entrada);
    bool LerCupomFiscalTEFListaViaUnica(CQHDadosCupomTEF& tef, const Elemento* lista);
    bool LerCupomFiscalTEFViaUnica(CQHDadosCupomTEF& tef, const Elemento* linha);
    bool LerCupomFiscalTEFListaCupomReduzido(CQHDadosCupomTEF& tef, const Elemento* lista);
    bool LerCupomFiscalTEFCupomReduzido(CQHDadosCupomTEF& tef, const Elemento* linha);
    bool LerCupomFiscalTEFListaViaCliente(CQHDadosCupomTEF& tef, const Elemento* lista);
    bool LerCupomFiscalTEFViaCliente(CQHDadosCupomTEF& tef, const Elemento* linha);
    bool LerCupomFiscalTEFListaViaEstabelecimento(CQHDadosCupomTEF& tef, const Elemento* lista);
    bool LerCupomFiscalTEFViaEstabelecimento(CQHDadosCupomTEF& tef, const Elemento* linha);

    // The common steps of every list: the container, one entry with its
    // "Seq", and the check of a read entry's "Seq" against the list so far.
    Elemento* NovoContainer(CampoXml container, Elemento* pai);
    Elemento* NovaEntrada(CampoXml entrada, CampoXml seq, int indice, Elemento* container);
    static bool SeqConfere(const Elemento* entrada, CampoXml seq, int quantidade);
    static bool NomeIgual(const Elemento* elemento, CampoXml codigo);
};
