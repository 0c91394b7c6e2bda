// The shortcut helpers of CQHRotinasAuxiliares: a view of the default table
// kept with the records, plus the key tests and the key's text.
#include "vbnucleo/regras/QHRotinasAuxiliares.h"

#include <cstring>
#include <new>

#include "vbnucleo/registros/QHTabelaAtalhos.h"

namespace {

constexpr unsigned long kComandoFinalizar = 54;

bool ComandoConhecido(unsigned long comando) {
    return comando == kComandoFinalizar || !CQHTabelaAtalhos::GetDescricaoComando(
                                                static_cast<uint32_t>(comando)).empty();
}

}  // namespace

void CQHRotinasAuxiliares::GetListaTelas(T_Lista<unsigned long>* lista) {
    lista->RemoveTodos();
    for (const CQHTabelaAtalhos::Tela& tela : CQHTabelaAtalhos::GetTelas()) {
        lista->Adiciona(tela.codigo);
    }
}

void CQHRotinasAuxiliares::GetListaComandos(unsigned long tela, T_Lista<unsigned long>* lista) {
    lista->RemoveTodos();
    if (tela > UINT32_MAX) return;
    const CQHTabelaAtalhos::Tela* t = CQHTabelaAtalhos::GetTela(static_cast<uint32_t>(tela));
    if (t == nullptr) return;
    for (uint32_t comando : t->comandos) lista->Adiciona(comando);
}

std::string CQHRotinasAuxiliares::GetDescricaoTela(unsigned long tela) {
    if (tela > UINT32_MAX) return {};
    const CQHTabelaAtalhos::Tela* t = CQHTabelaAtalhos::GetTela(static_cast<uint32_t>(tela));
    return t == nullptr ? std::string() : std::string(t->descricao);
}

std::string CQHRotinasAuxiliares::GetDescricaoComando(unsigned long comando) {
    // The default table leaves the payment screen's finishing button without
    // a caption; the settings dialog names it.
    if (comando == kComandoFinalizar) return "Finalizar";
    if (comando > UINT32_MAX) return {};
    return CQHTabelaAtalhos::GetDescricaoComando(static_cast<uint32_t>(comando));
}

void CQHRotinasAuxiliares::RestaurarAtalho(CQHDadosAtalho* atalho) {
    const CQHTabelaAtalhos::Atalho padrao =
        CQHTabelaAtalhos::GetAtalhoPadrao(atalho->GetTela(), atalho->GetComando());
    atalho->SetTecla(padrao.tecla);
    atalho->SetModificador(padrao.modificador);
    // A command the table does not know keeps no key but stays shown.
    atalho->SetMostraAtalho(ComandoConhecido(atalho->GetComando()) ? padrao.mostraAtalho : 1);
}

std::string CQHRotinasAuxiliares::AtalhoToString(CQHDadosAtalho* atalho) {
    std::string texto;
    const uint8_t modificador = atalho->GetModificador();
    if (modificador & CQHTabelaAtalhos::kCtrl) texto += "Ctrl+";
    if (modificador & CQHTabelaAtalhos::kShift) texto += "Shift+";
    if (modificador & CQHTabelaAtalhos::kAlt) texto += "Alt+";
    const uint8_t tecla = atalho->GetTecla();
    if (EhTeclaFuncao(tecla)) {
        texto += "F" + std::to_string(tecla - 111);
    } else if (EhTeclaAlfanumerica(tecla)) {
        texto += static_cast<char>(tecla);
    }
    return texto;
}

bool CQHRotinasAuxiliares::EhTeclaValida(unsigned char tecla) {
    return EhTeclaNumero(tecla) || EhTeclaAlfabetica(tecla) || EhTeclaNumpad(tecla) ||
           EhTeclaFuncao(tecla);
}

std::string CQHRotinasAuxiliares::RegToString(const _REG_QH_TEXTOPS& reg) {
    return reg.Texto == nullptr ? std::string() : std::string(reg.Texto);
}

long CQHRotinasAuxiliares::StringToReg(const std::string& texto, _REG_QH_TEXTOPS* reg,
                                       bool heap) {
    // Both allocators are array new on this platform, so the receiver frees
    // either with delete[].
    (void)heap;
    std::memset(static_cast<void*>(reg), 0, sizeof(*reg));
    if (texto.empty()) return 0;
    if (texto.size() + 1 > UINT32_MAX) return E_OUTOFMEMORY;
    char* buffer = new (std::nothrow) char[texto.size() + 1]();
    if (buffer == nullptr) return E_OUTOFMEMORY;
    std::memcpy(buffer, texto.data(), texto.size());
    reg->Tamanho = static_cast<uint32_t>(texto.size() + 1);
    reg->Texto = buffer;
    return 0;
}
