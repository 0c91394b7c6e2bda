/*
 * Maps the weighing label's bar-code fields between the settings tab and the master record.
 * Carrega lays the record over the tab state it is given, and Grava writes the tab back; both stop
 * at the use flag when the scale is not used.
 */
#include "vbtelas/impressora/ModeloPropriedadesTabBalanca.h"

#include "vbnucleo/base/QHFuncoesTexto.h"
#include "vbnucleo/registros/QHDadosMestre.h"

using M = ModeloPropriedadesTabBalanca;

M::Tela M::Carrega(const CQHDadosMestre& m, Tela t) {
    if (m.GetUtilizaBalanca() == 0) {
        t.utiliza = false;
        return t;
    }
    t.utiliza = true;
    t.identificador = m.GetIdentificadorCodigoBarras();
    t.decimais = m.GetQtdDecimaisCodigoBarras();
    t.digitosInformacao = m.GetQtdInformacaoCodigoBarras();
    t.digitosProduto = m.GetQtdCodProdCodigoBarras();
    t.digitosVerificadores = m.GetQtdVerificadorCodigoBarras();
    // Each type is tested for both known values, so another value, such as 5, leaves the button as
    // the tab had it.
    if (m.GetTipoInformacaoCodigoBarras() == 0) t.peso = true;
    if (m.GetTipoInformacaoCodigoBarras() == 1) t.peso = false;
    if (m.GetTipoCodProdCodigoBarras() == 1) t.alfanumerico = true;
    if (m.GetTipoCodProdCodigoBarras() == 0) t.alfanumerico = false;
    return t;
}

void M::Grava(const Tela& t, CQHDadosMestre* m) {
    if (!m) return;
    if (!t.utiliza) {
        m->SetUtilizaBalanca(0);
        return;
    }
    m->SetUtilizaBalanca(1);
    // Separators typed in the identifier are dropped: "2-0" is stored as "20".
    m->SetIdentificadorCodigoBarras(SomenteDigitos(t.identificador));
    // The digit counts are narrowed to a byte, so only 0 to 255 arrive unchanged.
    m->SetQtdDecimaisCodigoBarras(static_cast<uint8_t>(t.decimais));
    m->SetQtdInformacaoCodigoBarras(static_cast<uint8_t>(t.digitosInformacao));
    m->SetQtdCodProdCodigoBarras(static_cast<uint8_t>(t.digitosProduto));
    m->SetQtdVerificadorCodigoBarras(static_cast<uint8_t>(t.digitosVerificadores));
    m->SetTipoInformacaoCodigoBarras(t.peso ? 0 : 1);
    m->SetTipoCodProdCodigoBarras(t.alfanumerico ? 1 : 0);
}
