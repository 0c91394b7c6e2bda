/*
 * Turns a typed item value into a discount: 80,00 against a maximum of 100,00 gives 20,00, while a
 * refused value leaves the earlier discount.
 */
#include "vbtelas/venda/ModeloValorDesejadoPVDAV.h"

#include "plataforma/TiposWin.h"
#include "vbtelas/kit/RotinasTela.h"

bool ModeloValorDesejadoPVDAV::Confirma(CY valor) {
    if (valor.int64 > m_maximo.int64) {
        MostraMensagem(nullptr, 151, MB_OK | MB_ICONWARNING);
        return false;
    }
    m_desconto.int64 = m_maximo.int64 - valor.int64;
    return true;
}
