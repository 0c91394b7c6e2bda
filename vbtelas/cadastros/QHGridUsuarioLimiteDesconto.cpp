/*
 * Supplies the columns of the discount limit grid and their texts. The limit and its kind come
 * from the record, the nickname and name from a user read through the connection.
 */
#include "vbtelas/cadastros/QHGridUsuarioLimiteDesconto.h"

#include "vbnucleo/base/FuncoesValor.h"
#include "vbnucleo/base/QHMensagens.h"

namespace {
// The one kind shown as "Percentual"; every other value reads "Valor".
constexpr uint8_t kLimitePercentual = 2;
}  // namespace

const std::vector<ColunaRegistro>& CQHGridUsuarioLimiteDesconto::Colunas() {
    static const std::vector<ColunaRegistro> colunas = {
        {"Apelido", 0, 100, 3, 0},
        {"Nome", 0, 250, 3, 0},
        {"Limite Desconto", 2, 100, 2, 0},
        {"Percentual/Valor", 1, 110, 3, 0},
    };
    return colunas;
}

bool CQHGridUsuarioLimiteDesconto::TextoColuna(CQHBufferDados& conexoes,
                                               const CQHDadosLimiteDesconto& r, int indice,
                                               std::string& texto) {
    // Rejects a bad index before the read, and leaves 3 as the only index for the default case.
    if (indice < 0 || indice > 3) return false;
    CQHDadosUsuario usuario;
    // Runs for all four columns, even the two that don't use the user, so a failed read is fatal
    // whichever cell is drawn.
    const long s = conexoes.LeBufferUsuario(r.GetPonteiroUsuario(), &usuario);
    if (s < 0)
        ReportaErroFatal(static_cast<uint32_t>(s), 402940,
                         static_cast<int32_t>(conexoes.GetUltimoErro()->GetCodigoServidor()),
                         "QHGridUsuarioLimiteDesconto", 63, __DATE__);
    switch (indice) {
        case 0:
            texto = usuario.GetApelido();
            return true;
        case 1:
            texto = usuario.GetNome();
            return true;
        case 2:
            texto = FormataValorMilharDecimaisVariaveis(r.GetLimiteDesconto());
            return true;
        default:
            texto = r.GetTipoLimiteDesconto() == kLimitePercentual ? "Percentual" : "Valor";
            return true;
    }
}
