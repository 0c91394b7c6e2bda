/*
 * Edits the discount limits of a branch record through a set of control values, one row at a time.
 * Selecting a row copies it into the controls; adding or changing builds a limit from them, has
 * the business rules check it, and only then looks for another row with the same user. The record
 * is written after both checks pass, so a refusal leaves the record, the inputs and the selection
 * as they were. Each successful change clears the inputs and the selection, since row numbers may
 * have moved.
 */
#include "vbtelas/cadastros/LogicaExcecoesFilial.h"

#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/regras/QHTrataDadosMestreFilial.h"

namespace {
constexpr uint32_t kUsuarioRepetido = 716;
constexpr uint32_t kSemLinha = 719;
}  // namespace

void LogicaExcecoesFilial::Associa(CQHDadosMestreFilial* registro) {
    m_registro = registro;
    // Drops the selection too, since a row number from the previous record means nothing in the
    // new one.
    LimpaCampos();
}

void LogicaExcecoesFilial::LimpaCampos() {
    m_valores.SetValor(IDC_USUARIO, 0);
    m_valores.SetValor(IDC_LIMITE, 0);
    m_valores.Marca(IDC_PERCENTUAL, true);
    m_valores.Marca(IDC_VALOR, false);
    m_linha = -1;
    HabilitaBotoes();
}

void LogicaExcecoesFilial::SelecionaLinha(int linha) {
    // No record, −1 and a row past the end all end up as no selection, so m_linha is either −1 or
    // was a valid row when it was chosen.
    if (!m_registro || linha < 0 || linha >= m_registro->GetQuantidadeLimiteDesconto()) {
        LimpaCampos();
        return;
    }
    m_linha = linha;
    const CQHDadosLimiteDesconto& limite = m_registro->GetRefLimiteDesconto(linha);
    m_valores.SetValor(IDC_USUARIO, limite.GetPonteiroUsuario());
    m_valores.SetValor(IDC_LIMITE, limite.GetLimiteDesconto().int64);
    // Kind 2 is a percentage and any other kind shows as a value; LimiteDosCampos writes back 2 or
    // 1.
    const bool percentual = limite.GetTipoLimiteDesconto() == 2;
    m_valores.Marca(IDC_PERCENTUAL, percentual);
    m_valores.Marca(IDC_VALOR, !percentual);
    HabilitaBotoes();
}

CQHDadosLimiteDesconto LogicaExcecoesFilial::LimiteDosCampos() const {
    CQHDadosLimiteDesconto limite;
    limite.SetPonteiroUsuario(static_cast<uint32_t>(m_valores.Valor(IDC_USUARIO)));
    // The control holds the raw 64-bit number of the CY, which counts ten-thousandths: 12.50
    // travels as 125000 in both directions.
    limite.SetLimiteDesconto(valores_controles::DeNumero<CY>(m_valores.Valor(IDC_LIMITE)));
    limite.SetTipoLimiteDesconto(m_valores.Marcado(IDC_PERCENTUAL) ? 2 : 1);
    return limite;
}

LogicaExcecoesFilial::Resultado LogicaExcecoesFilial::Verifica(
    CQHDadosLimiteDesconto& limite, CQHTrataDadosMestreFilial& regras) const {
    Resultado r;
    if (regras.VerificaDadosLimiteDesconto(&limite)) {
        r.feito = true;
        return r;
    }
    const CQHDadosErro* erro = regras.GetConexoes()->GetUltimoErro();
    r.mensagem = erro->GetCodigoErro();
    const uint16_t campo = erro->GetCampoErro();
    // Turns the field number of the error into a control: 10 goes to the user, 6 or 7 to the
    // limit, and other fields move no focus.
    r.foco = campo == 10 ? IDC_USUARIO : (campo == 6 || campo == 7) ? IDC_LIMITE : 0;
    return r;
}

int LogicaExcecoesFilial::LinhaDoUsuario(uint32_t usuario, int exceto) const {
    for (int i = 0; i < m_registro->GetQuantidadeLimiteDesconto(); ++i) {
        if (i != exceto && m_registro->GetRefLimiteDesconto(i).GetPonteiroUsuario() == usuario) {
            return i;
        }
    }
    return -1;
}

LogicaExcecoesFilial::Resultado LogicaExcecoesFilial::Adicionar(CQHTrataDadosMestreFilial& regras) {
    if (!m_registro) return {};
    CQHDadosLimiteDesconto limite = LimiteDosCampos();
    Resultado r = Verifica(limite, regras);
    if (!r.feito) return r;
    // A new limit has no row of its own, so −1 leaves no row out of the search. The rules ran
    // first, so their message wins over 716.
    if (LinhaDoUsuario(limite.GetPonteiroUsuario(), -1) >= 0) {
        return {false, kUsuarioRepetido, IDC_USUARIO};
    }
    m_registro->AdicionaLimiteDesconto(limite);
    LimpaCampos();
    return r;
}

LogicaExcecoesFilial::Resultado LogicaExcecoesFilial::Alterar(CQHTrataDadosMestreFilial& regras) {
    if (!m_registro || m_linha < 0) return {false, kSemLinha, 0};
    CQHDadosLimiteDesconto limite = LimiteDosCampos();
    Resultado r = Verifica(limite, regras);
    if (!r.feito) return r;
    // Another row's user would give that user two limits.
    if (LinhaDoUsuario(limite.GetPonteiroUsuario(), m_linha) >= 0) {
        return {false, kUsuarioRepetido, IDC_USUARIO};
    }
    m_registro->SetLimiteDesconto(m_linha, limite);
    LimpaCampos();
    return r;
}

LogicaExcecoesFilial::Resultado LogicaExcecoesFilial::Remover() {
    if (!m_registro || m_linha < 0) return {false, kSemLinha, 0};
    m_registro->DeletarLimiteDesconto(m_linha);
    // Must follow the deletion: m_linha would otherwise point at the next row or past the end.
    LimpaCampos();
    return {true, 0, 0};
}

// Depends on m_linha alone, so it has to run after each change of the selection.
void LogicaExcecoesFilial::HabilitaBotoes() {
    m_valores.Habilita(IDC_ALTERAR, m_linha >= 0);
    m_valores.Habilita(IDC_REMOVER, m_linha >= 0);
}
