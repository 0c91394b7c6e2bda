/*
 * Cuts a scale barcode into product code and number at positions worked out from the layout
 * lengths copied by the constructor. Decompoe asks EhCodigoBalanca first, which guarantees that
 * its substr positions lie inside the code, and it writes the outputs only after every check has
 * passed. QuantidadePorValor needs no layout: it turns a value into a quantity through the unit
 * price.
 */
#include "vbnucleo/registros/QHCodigoBarrasBalanca.h"

#include <cstddef>

#include "vbnucleo/base/Decimal.h"

CQHCodigoBarrasBalanca::CQHCodigoBarrasBalanca(const CQHDadosMestre& mestre)
    : m_utiliza(mestre.GetUtilizaBalanca() != 0),
      m_prefixo(mestre.GetIdentificadorCodigoBarras()),
      m_qtdProduto(mestre.GetQtdCodProdCodigoBarras()),
      m_qtdInformacao(mestre.GetQtdInformacaoCodigoBarras()),
      m_qtdVerificador(mestre.GetQtdVerificadorCodigoBarras()),
      m_qtdDecimais(mestre.GetQtdDecimaisCodigoBarras()),
      m_tipoProduto(mestre.GetTipoCodProdCodigoBarras()),
      m_tipoInformacao(mestre.GetTipoInformacaoCodigoBarras()) {}

bool CQHCodigoBarrasBalanca::EhCodigoBalanca(const std::string& codigo) const {
    if (!m_utiliza) return false;
    const std::size_t tamanho =
        m_prefixo.size() + m_qtdProduto + m_qtdInformacao + m_qtdVerificador;
    // With lengths 1 + 6 + 5 + 1 only 13 characters pass. An empty prefix matches any code of the
    // right length.
    return codigo.size() == tamanho && codigo.compare(0, m_prefixo.size(), m_prefixo) == 0;
}

bool CQHCodigoBarrasBalanca::Decompoe(const std::string& codigo, std::string& produto,
                                      CY& informacao) const {
    if (!EhCodigoBalanca(codigo)) return false;
    const std::string parteProduto = codigo.substr(m_prefixo.size(), m_qtdProduto);
    const std::string parteInformacao =
        codigo.substr(m_prefixo.size() + m_qtdProduto, m_qtdInformacao);

    // 18 digits always fit an int64; scaled to four places they may not.
    if (parteInformacao.size() > 18) return false;
    int64_t numero = 0;
    for (char c : parteInformacao) {
        if (c < '0' || c > '9') return false;
        numero = numero * 10 + (c - '0');
    }
    // CURRENCY counts ten-thousandths: 01250 with three decimals is multiplied once by ten to
    // 12500 (1.2500), while 12345 with five is divided once to 1234, cut and not rounded.
    int64_t escalado = numero;
    if (m_qtdDecimais <= 4) {
        for (int i = m_qtdDecimais; i < 4; ++i) {
            if (__builtin_mul_overflow(escalado, int64_t{10}, &escalado)) return false;
        }
    } else {
        // More decimals than CURRENCY keeps: the extra ones are dropped.
        for (int i = 4; i < m_qtdDecimais && escalado != 0; ++i) escalado /= 10;
    }

    std::string codigoProduto = parteProduto;
    if (m_tipoProduto == 0) {
        // A product code made only of zeros becomes an empty string, not "0".
        const std::size_t primeiro = codigoProduto.find_first_not_of('0');
        codigoProduto =
            primeiro == std::string::npos ? std::string() : codigoProduto.substr(primeiro);
    }
    produto = codigoProduto;
    informacao.int64 = escalado;
    return true;
}

bool CQHCodigoBarrasBalanca::QuantidadePorValor(CY valor, CY precoUnitario, CY& quantidade) {
    if (precoUnitario.int64 <= 0) return false;
    // DECIMAL holds the fraction until the conversion back rounds it to four places: 10.00 / 3.00
    // ends as 33333.
    DECIMAL dividendo, divisor, quociente;
    if (FAILED(VarDecFromCy(valor, &dividendo)) || FAILED(VarDecFromCy(precoUnitario, &divisor)) ||
        FAILED(VarDecDiv(&dividendo, &divisor, &quociente))) {
        return false;
    }
    // A local result keeps quantidade unchanged when the conversion overflows.
    CY resultado;
    if (FAILED(VarCyFromDec(&quociente, &resultado))) return false;
    quantidade = resultado;
    return true;
}
