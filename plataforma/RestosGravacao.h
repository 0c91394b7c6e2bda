#pragma once
// What runs killed before their rename leave beside their files (staging
// and temporary files), removed by the next run of the same kind: only the
// names that kind makes, and only files last changed before that run began,
// so a run still going elsewhere keeps its own.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace restosgravacao {

// Now as the file system stamps files (ns since the epoch); a run notes it
// when it begins.
int64_t InicioExecucao();

// Removes from pasta the regular files (never links) whose names proprio
// claims and that were last changed before inicioNs.
void RemoveAbandonados(const std::string& pasta,
                       const std::function<bool(std::string_view nome)>& proprio,
                       int64_t inicioNs);

// True when nome is prefixo, then digitos decimal digits, then sufixo.
bool NomeComDigitos(std::string_view nome, std::string_view prefixo, size_t digitos,
                    std::string_view sufixo);
// True when nome is a temporary of gravacao::Grava for the file alvo: alvo,
// ".", then six letters or digits.
bool TemporarioDeGrava(std::string_view nome, std::string_view alvo);

}  // namespace restosgravacao
