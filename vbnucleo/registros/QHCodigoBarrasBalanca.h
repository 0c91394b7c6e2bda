#pragma once
// Recognises and splits the barcodes that a back-office scale prints, by the
// layout kept in the master settings record: prefix, product code, weight or
// value, check characters.

#include <cstdint>
#include <string>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/QHDadosMestre.h"

class CQHCodigoBarrasBalanca {
public:
    // Takes a copy of the layout fields; the record is not kept.
    explicit CQHCodigoBarrasBalanca(const CQHDadosMestre& mestre);

    // True when scale barcodes are in use, the code begins with the prefix and
    // has exactly the prefix's length plus the lengths of its three fields.
    bool EhCodigoBalanca(const std::string& codigo) const;

    // Splits a scale barcode: the product code (leading zeros removed when the
    // code is numeric) and the weight or value with its decimals. False, with
    // the outputs untouched, when the code is not a scale barcode or its
    // information part is not all digits or does not fit a CURRENCY.
    bool Decompoe(const std::string& codigo, std::string& produto, CY& informacao) const;

    // True when the number in the code is a value, false when it is a weight.
    bool InformaValor() const { return m_tipoInformacao == 1; }

    // The quantity that a value buys at the product's unit price, rounded half
    // to even at four places. False when the price is not above 0 or the
    // quotient does not fit.
    static bool QuantidadePorValor(CY valor, CY precoUnitario, CY& quantidade);

private:
    bool m_utiliza;
    std::string m_prefixo;
    uint8_t m_qtdProduto;
    uint8_t m_qtdInformacao;
    uint8_t m_qtdVerificador;
    uint8_t m_qtdDecimais;
    uint8_t m_tipoProduto;
    uint8_t m_tipoInformacao;
};
