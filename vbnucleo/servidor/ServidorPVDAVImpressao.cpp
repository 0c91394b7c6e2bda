/*
 * Prints one stored document in stages: read it by key, check its situation, gather the print
 * request, hand that to the library and mark the document as printed. ImprimeDAV owns the request
 * and zeroes it first; CarregaDadosImpressao fills it from the buffered registers and may stop
 * halfway on a failed read. The request holds two arrays made with new, so once filling has begun
 * the exits of ImprimeDAV pass through LiberaDadosImpressao. The situation changes last, after the
 * library has reported success.
 */
#include "vbnucleo/servidor/ServidorPVDAV.h"

// The DAV print: the document and the texts of its branch, client, products
// and repaired object go to the ERP library, which produces the print.

#include <algorithm>
#include <cstring>
#include <new>

#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbnucleo/registros/QHDadosEquipamento.h"
#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbnucleo/registros/QHDadosMarcaModelo.h"
#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"
#include "vbnucleo/registros/QHDadosUnidadeMedida.h"
#include "vbnucleo/servidor/StatusServidor.h"

namespace {

// Items, title and service-order record.
constexpr uint16_t kLeituraImpressao = 0x185;
// Only pending documents, or documents already produced, are printed.
constexpr uint8_t kSituacoesNaoImprimiveis = 0xFA;
// These three values go into TipoImpressao and select the form, while the two kConserto values
// below are compared with the TipoItemConserto stored in the service order. The sets are separate:
// a stored 4 leads to form 3.
constexpr uint8_t kTipoImpressaoPVDAV = 1;
constexpr uint8_t kTipoImpressaoOS = 2;
constexpr uint8_t kTipoImpressaoAutomovel = 3;
constexpr uint8_t kConsertoEquipamento = 2;
constexpr uint8_t kConsertoAutomovel = 4;

// Copies at most n characters of texto into the zero-padded field.
template <std::size_t N>
void Copia(char (&campo)[N], const std::string& texto, std::size_t n = N) {
    // No terminator is written here. The zeros after a shorter text come from the earlier clearing
    // of the request, by memset for the header and by value initialization for the item lines, so
    // the target must be zeroed before the copy.
    std::memcpy(campo, texto.data(), std::min({texto.size(), n, N}));
}

}  // namespace

// Works on a half-filled request too, because delete[] accepts null and the request was zeroed
// before filling. Resetting the pointers and counts makes a second call harmless.
void CServidorPVDAV::LiberaDadosImpressao(REG_VQQH_IMPRESSAO_DAV_V01* pedido) {
    delete[] pedido->Itens;
    delete[] pedido->Substituidos;
    pedido->Itens = nullptr;
    pedido->Substituidos = nullptr;
    pedido->QuantidadeItens = 0;
    pedido->QuantidadeSubstituidos = 0;
}

// The answer text is optional, and it is cleared before the first check so that an early failure
// cannot leave an old text in it.
long CServidorPVDAV::ImprimeDAV(uint64_t chave, std::string* resposta) {
    if (resposta != nullptr) resposta->clear();
    if (chave == 0) return E_FAIL;
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    _REG_QH_PVDAVPS lido;
    // LePonteiros leaves the record untouched when it skips a key and half filled when a read
    // fails. LiberaPVDAV runs in both cases, so the pointers must start as null.
    std::memset(&lido, 0, sizeof lido);
    const long leitura = LePonteiros(1, &chave, &lido, kLeituraImpressao);
    if (leitura < 0) {
        LiberaPVDAV(&lido, true);
        return leitura;
    }
    CQHDadosPVDAV documento;
    // The copy is taken before the release because the rest of the method works from documento and
    // no longer from lido.
    documento.CopiarDe(&lido);
    LiberaPVDAV(&lido, true);
    // The mask lets through a situation whose bits lie within 0x01 and 0x04. For example, 0x04 &
    // 0xFA is 0 and prints, while 0x06 & 0xFA is 0x02 and is refused.
    if ((documento.GetSituacao() & kSituacoesNaoImprimiveis) != 0) return QH_E_REGISTRO_INVALIDO;

    REG_VQQH_IMPRESSAO_DAV_V01 pedido;
    std::memset(&pedido, 0, sizeof pedido);
    // A failure here can come after the item array was allocated, so the request is released
    // before the error goes back.
    if (const long r = CarregaDadosImpressao(&pedido, documento); r < 0) {
        LiberaDadosImpressao(&pedido);
        return r;
    }
    std::unique_ptr<IImpressaoVelmo> velmo = CriaImpressaoVelmo();
    if (!velmo) {
        LiberaDadosImpressao(&pedido);
        return QH_E_IMPRESSAO_SEM_BIBLIOTECA;
    }
    CQHDadosErro erro;
    if (!velmo->Inicializa(GetDadosInicializa(), &erro)) {
        LiberaDadosImpressao(&pedido);
        // The library's own error code wins when it is negative. A code of 0 or more would look
        // like success to the caller, so a fixed error replaces it.
        return erro.GetHr() < 0 ? erro.GetHr() : QH_E_IMPRESSAO_SEM_BIBLIOTECA;
    }
    std::string texto;
    const bool impresso = velmo->ImprimeDAV(&pedido, &texto, &erro);
    // Released before the result is tested, so that success and failure share one release; the
    // answer is in texto, outside the request.
    LiberaDadosImpressao(&pedido);
    if (!impresso) return erro.GetHr() < 0 ? erro.GetHr() : E_FAIL;
    if (resposta != nullptr) *resposta = texto;
    // The result of the situation change becomes the result of the print. A negative value can
    // therefore come back with the answer text already set.
    return AlteraSituacao(chave, CQHDadosPVDAV::kSituacaoPDF, 1);
}

// Returns a negative status at the first read that fails and leaves what was already filled in the
// request for the caller to release.
long CServidorPVDAV::CarregaDadosImpressao(REG_VQQH_IMPRESSAO_DAV_V01* pedido,
                                           const CQHDadosPVDAV& documento) {
    CQHBufferDados* dados = GetConexoes();
    CQHDadosFilial filial;
    if (const long r = dados->LeBufferFilial(documento.GetPonteiroFilial(), &filial); r < 0) {
        return r;
    }
    CQHDadosCliente cliente;
    // A document may have no client. The lookup is then skipped and the name and tax number are
    // taken from the default-constructed object.
    if (documento.GetPonteiroCliente() != 0) {
        if (const long r = dados->LeBufferCliente(documento.GetPonteiroCliente(), &cliente);
            r < 0) {
            return r;
        }
    }
    CQHDadosMestre mestre;
    if (const long r = dados->LeBufferMestre(&mestre); r < 0) return r;

    pedido->VlrTotalAPagar = documento.GetVlrTotalAPagar().int64;
    // The printed discount is the sum of three separate ones: special, payment condition and
    // items. They are added as 64-bit integers, so no rounding comes in.
    pedido->VlrDesconto = documento.GetVlrDescontoEspecial().int64 +
                          documento.GetVlrDescontoCondicaoPgto().int64 +
                          documento.GetVlrTotalDescontoItens().int64;
    pedido->NumeroSequencial = documento.GetNumeroSequencial();
    pedido->ChaveCompostaPVDAV = documento.GetChaveCompostaPVDAV();
    pedido->PonteiroVendedor = documento.GetPonteiroVendedor();
    Copia(pedido->Titulo, documento.GetTitulo());
    Copia(pedido->RazaoSocial, filial.GetRazaoSocial());
    Copia(pedido->CnpjCpfFilial, filial.GetCnpjCpf());
    Copia(pedido->NomeCliente, cliente.GetNome());
    Copia(pedido->CnpjCpfCliente, cliente.GetCnpjCpf());

    const int n = documento.GetQuantidadeItem();
    if (n > 0) {
        // The trailing parentheses zero the lines, which Copia relies on. The count is set after
        // the allocation succeeds, so it does not announce lines that do not exist.
        pedido->Itens = new (std::nothrow) REG_VQQH_IMPRESSAO_DAV_ITEM_V01[n]();
        if (pedido->Itens == nullptr) return E_OUTOFMEMORY;
        pedido->QuantidadeItens = static_cast<uint32_t>(n);
    }
    for (int i = 0; i < n; ++i) {
        const CQHDadosPVDAVItem& item = documento.GetRefItem(i);
        REG_VQQH_IMPRESSAO_DAV_ITEM_V01& linha = pedido->Itens[i];
        linha.Quantidade = item.GetQuantidade().int64;
        linha.VlrUnitario = item.GetVlrUnitario().int64;
        linha.VlrDescontoUnitario = item.GetVlrDescontoUnitario().int64;
        linha.VlrFinalItem = item.GetVlrFinalItem().int64;
        linha.VlrTotalItem = item.GetVlrTotalItem().int64;
        // Cancelled, or its cancellation stored: either bit is a cancelled item.
        linha.Cancelado =
            (item.GetSituacaoItem() & (kItemCancelado | kItemCancelamentoGravado)) != 0 ? 1 : 0;
        CQHDadosProdutoServico produto;
        if (const long r =
                dados->LeBufferProdutoServico(item.GetPonteiroProdutoServicoChave(), &produto, 1);
            r < 0) {
            return r;
        }
        // The unit is reached through the product, so the product must be read first. The unit
        // gives the decimals of the quantity, the product those of the unit price.
        CQHDadosUnidadeMedida unidade;
        if (const long r = dados->LeBufferUnidadeMedida(produto.GetPonteiroUnidadeMedida(), &unidade);
            r < 0) {
            return r;
        }
        linha.CasasDecimais = unidade.GetCasasDecimais();
        linha.CasasDecimaisValorUnitario = produto.GetCasasDecimaisValorUnitario();
        Copia(linha.NomeProduto, produto.GetNomeProdutoServico());
        linha.PonteiroVelmoProdutoServico = produto.GetPonteiroVelmoProdutoServico();
    }

    // Documents that are not service orders, or have no service-order record, end here with the
    // plain form. Brand, model, object and the replaced documents stay empty for them.
    if (documento.GetTipoPVDAV() != CQHDadosPVDAV::kTipoDAVOS ||
        documento.GetQuantidadeInfoOS() == 0) {
        pedido->TipoImpressao = kTipoImpressaoPVDAV;
        return 0;
    }
    const CQHDadosPVDAVInfoOS& os = documento.GetRefInfoOS(0);
    // A brand or model that cannot be read stops the print: no form goes
    // out with its object texts missing.
    if (os.GetPonteiroMarca() != 0) {
        CQHDadosMarcaModelo marca;
        if (const long r = dados->LeMarcaModelo(os.GetPonteiroMarca(), &marca); r < 0) return r;
        Copia(pedido->Marca, marca.GetDescricao(), 148);
    }
    if (os.GetPonteiroModelo() != 0) {
        CQHDadosMarcaModelo modelo;
        if (const long r = dados->LeMarcaModelo(os.GetPonteiroModelo(), &modelo); r < 0) return r;
        Copia(pedido->Modelo, modelo.GetDescricao(), 148);
    }
    long status = 0;
    // Type 4 takes the vehicle form with year, Renavam and plate; other types take the
    // service-order form with a serial number. There the object text comes from the equipment for
    // type 2 with an equipment pointer, otherwise from the product if it has a key. Type 2 with
    // equipment 0 and a product key thus prints the product name.
    if (os.GetTipoItemConserto() == kConsertoAutomovel) {
        pedido->TipoImpressao = kTipoImpressaoAutomovel;
        pedido->Ano = os.GetAno();
        Copia(pedido->Renavam, os.GetRenavam(), 9);
        Copia(pedido->Placa, os.GetPlaca(), 8);
    } else {
        pedido->TipoImpressao = kTipoImpressaoOS;
        Copia(pedido->NumeroSerie, os.GetNumeroSerie(), 50);
        if (os.GetTipoItemConserto() == kConsertoEquipamento && os.GetPonteiroEquipamento() != 0) {
            CQHDadosEquipamento equipamento;
            status = dados->LeEquipamento(os.GetPonteiroEquipamento(), &equipamento);
            if (status < 0) return status;
            Copia(pedido->Objeto, equipamento.GetDescricao(), 148);
        } else if (os.GetPonteiroProdutoChave() != 0) {
            CQHDadosProdutoServico produto;
            status = dados->LeProdutoServico(os.GetPonteiroProdutoChave(), &produto, 1);
            if (status < 0) return status;
            Copia(pedido->Objeto, produto.GetNomeProdutoServico(), 148);
        }
    }
    if (os.GetChaveCompostaSubstituido() == 0) return status;
    _REG_QH_LISTA_NUMEROS_SEQUENCIAIS lista{};
    status = BuscaListaDAVsSubstituidos(os.GetChaveCompostaSubstituido(), &lista);
    if (status >= 0 && lista.Quantidade > 0 && lista.Lista != nullptr) {
        // The numbers are copied into an array of the request's own, because lista is released
        // before this method returns while the request lives on until the print is done.
        pedido->Substituidos = new (std::nothrow) int64_t[lista.Quantidade];
        if (pedido->Substituidos == nullptr) {
            LiberaListaNumerosSequenciais(&lista);
            return E_OUTOFMEMORY;
        }
        std::copy(lista.Lista, lista.Lista + lista.Quantidade, pedido->Substituidos);
        pedido->QuantidadeSubstituidos = lista.Quantidade;
    }
    // Reached after a failed search as well; lista started zeroed, so there is a defined state to
    // release.
    LiberaListaNumerosSequenciais(&lista);
    return status;
}
