#include "vbnucleo/base/QHChaveRegistro.h"

#include "plataforma/Registro.h"

// Only the machine hive answers: the folders it names are where programs and
// libraries are loaded from, so a user's own settings must not redirect them.

int32_t CQHChaveRegistro::Abre(const std::string& subchave) {
    aberta_ = false;
    chave_.clear();
    if (!Registro::EhEstaMaquina(maquina_)) return ERROR_BAD_NETPATH;
    if (!Registro::ExisteChave(Colmeia::Maquina, subchave)) return ERROR_FILE_NOT_FOUND;
    chave_ = subchave;
    aberta_ = true;
    return ERROR_SUCCESS;
}

int32_t CQHChaveRegistro::AbreChaveRevevuvo(const std::string& subchave) {
    return Abre("Software\\ZV Revevuvo\\" + subchave);
}

std::string CQHChaveRegistro::LeValor(const std::string& nome,
                                      const std::optional<std::string>& padrao) const {
    if (aberta_) {
        auto valor = Registro::LeTexto(Colmeia::Maquina, chave_, nome);
        if (valor) return *valor;
    }
    return padrao.value_or(std::string());
}

void CQHChaveRegistro::GetNomesValores(std::vector<std::string>& nomes) const {
    nomes.clear();
    if (aberta_) nomes = Registro::ListaValores(Colmeia::Maquina, chave_);
}
