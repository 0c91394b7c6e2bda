/*
 * Keeps one process-wide table from dialog id to screen maker and opens screens through it. The
 * table is touched only under one mutex, but a maker runs outside it. AbreOuAvisa goes through
 * Abre and turns a missing maker into a warning and IDCANCEL.
 */
#include "vbtelas/kit/FabricaTelas.h"

#include <map>
#include <mutex>

#include "plataforma/TiposWin.h"
#include "vbtelas/kit/RotinasTela.h"

namespace {

// A static inside a function is built on first use, so a maker registered during another file's
// static initialisation finds it ready; the table below works alike.
std::mutex& Trava() {
    static std::mutex m;
    return m;
}

std::map<uint32_t, FabricanteTela>& Fabricantes() {
    static std::map<uint32_t, FabricanteTela> f;
    return f;
}

}  // namespace

void CFabricaTelas::Registra(uint32_t idDialogo, FabricanteTela fabricante) {
    std::lock_guard<std::mutex> t(Trava());
    if (fabricante)
        Fabricantes()[idDialogo] = std::move(fabricante);
    else
        Fabricantes().erase(idDialogo);
}

bool CFabricaTelas::Existe(uint32_t idDialogo) {
    std::lock_guard<std::mutex> t(Trava());
    return Fabricantes().count(idDialogo) != 0;
}

std::vector<uint32_t> CFabricaTelas::Registrados() {
    std::lock_guard<std::mutex> t(Trava());
    std::vector<uint32_t> ids;
    for (const auto& [id, fabricante] : Fabricantes()) ids.push_back(id);
    return ids;
}

std::optional<int> CFabricaTelas::Abre(uint32_t idDialogo, const ContextoTela& contexto) {
    // A copy of its own keeps the maker alive even if its id is replaced or removed while the
    // screen is open.
    FabricanteTela fabricante;
    {
        std::lock_guard<std::mutex> t(Trava());
        auto it = Fabricantes().find(idDialogo);
        if (it == Fabricantes().end()) return std::nullopt;
        fabricante = it->second;  // run unlocked: the screen may open others
    }
    return fabricante(contexto);
}

int CFabricaTelas::AbreOuAvisa(uint32_t idDialogo, const ContextoTela& contexto) {
    if (auto r = Abre(idDialogo, contexto)) return *r;
    MostraMensagemTexto(TIPO_MENSAGEM_AVISO, "Esta tela não está disponível nesta versão.",
                        contexto.pai);
    return IDCANCEL;
}
