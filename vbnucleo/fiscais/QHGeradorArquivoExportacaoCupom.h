#pragma once
// CQHGeradorArquivoExportacaoCupom: the fiscal coupons of a period as an
// export file: per coupon a "C" line, an "I" line per item and a "P" line per
// parcel index entry of each form of payment (field codes 0 to 67), each line
// made of the configured fields of its kind. The coupons are read a slice of
// positions at a time, so only one slice with its lists is held.

#include <cstdint>
#include <memory>
#include <vector>

#include "vbnucleo/acesso/ListasServidor.h"
#include "vbnucleo/fiscais/QHGeradorArquivoExportacaoBase.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/registros/T_Lista.h"

class CQHGeradorArquivoExportacaoCupom : public CQHGeradorArquivoExportacaoBase {
public:
    // A payment's index entry names a parcel the payment does not have (the
    // coupon's COO in the text).
    static constexpr uint32_t kMensagemParcelaInexistente = 814;
    static constexpr uint32_t kUltimoCampo = 67;
    // Coupons read per call of the facade.
    static constexpr uint32_t kCuponsPorLeitura = 256;

    // Parameters: branch, ECF, first and last movement date (0: open).
    static constexpr int kParametroFilial = 0;
    static constexpr int kParametroECF = 1;
    static constexpr int kParametroDataInicial = 2;
    static constexpr int kParametroDataFinal = 3;

    // The coupon read's selection, the item product read's selection and the
    // related records to read.
    struct REG_LEITURA_CUPOM : REG_LEITURA_BASE {
        uint32_t Cupom = 0;
        uint16_t Produto = 0;
        uint8_t Extra = 0;
    };
    // Adds the reads of one field code to the reading kind (above 67: none).
    static void MarcaLeitura(uint32_t codigo, REG_LEITURA_CUPOM& leitura);

    // What each of a form's index entries applies to its parcel, in entry
    // order: a parcel's open amount goes first to the earlier forms and
    // entries of the payment (abertos: the open amount of each parcel,
    // updated). False when an entry names a parcel outside abertos.
    static bool AplicaParcelas(const CQHDadosCupomFormaPagamento& forma,
                               std::vector<int64_t>& abertos, T_Lista<CY>& aplicados);

    CQHGeradorArquivoExportacaoCupom();
    ~CQHGeradorArquivoExportacaoCupom() override;

protected:
    std::unique_ptr<REG_LEITURA_BASE> CriaTipoLeitura() override;
    bool CarregaDados(const REG_PARAMETROS_BASE& parametros) override;
    bool GerarDados(Linhas& linhas) override;

    bool AdicionaLinha(const CQHDadosCupom& cupom, Linhas& linhas);
    bool AdicionaLinha(const CQHDadosCupomItem& item, Linhas& linhas);
    bool AdicionaLinha(const CQHDadosCupomPagamento& pagamento, Linhas& linhas, int forma,
                       int indice);

private:
    const REG_LEITURA_CUPOM& Leitura() const;
    bool AdicionaCupom(const CQHDadosCupom& cupom, Linhas& linhas);
    void LiberaPosicoes();

    T_Lista<CQHDadosCupom> m_cupons;
    T_Lista<CQHDadosExportacaoCampo> m_camposCupom;
    T_Lista<CQHDadosExportacaoCampo> m_camposItem;
    T_Lista<CQHDadosExportacaoCampo> m_camposPagamento;
    // Open amount of each parcel of the payment being written, by position.
    std::vector<int64_t> m_abertos;
    // Applied amount of each index entry of the form being written.
    T_Lista<CY> m_aplicados;
    _REG_QH_LISTA_POSICAO_CUPOMPS m_posicoes{};
};
